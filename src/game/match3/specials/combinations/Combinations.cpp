/*
 * Carries out the swaps of bombs, lines, colour bombs and crystal bombs, with one class for each
 * kind of pair. Initialize sets which types a class takes, the prepare step marks the tiles so
 * that nothing else claims them, and the start step destroys or silences pieces and launches a
 * shared effect. Colour bombs put that launch off to LaunchTriggerTilesCombinedLogic. Pairs of
 * equal kinds are accepted in both orders, so those classes consult wasTappedFirst to launch once.
 * What is known of a swap in progress lives in the flags on the tiles, not in the combinations.
 */
#include "game/match3/specials/combinations/Combinations.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

using Tile = Ref<AbstractTile>;

const std::vector<int> kBomb{TileTypeAsset::BOMB};
const std::vector<int> kColorBomb{TileTypeAsset::COLORBOMB};
const std::vector<int> kCrystalBomb{TileTypeAsset::CRYSTALBOMB};
// Both directions share one list, so kLines paired with kLines takes four pairings: HOR with HOR,
// HOR with VER, VER with HOR and VER with VER.
const std::vector<int> kLines{TileTypeAsset::DIRECTIONAL_HOR, TileTypeAsset::DIRECTIONAL_VER};

/// Keeps other effects off the tile.
void Reserve(Tile tile) {
  tile->SetIsMatched(true);
  tile->SetCantBeTarget(true);
}

/// Keeps the tile out of colour matches too.
void Withdraw(Tile tile) {
  Reserve(tile);
  tile->SetCanBeMatched(false);
}

/// The piece will go without an effect of its own, and leave nothing behind.
void Defuse(Tile tile) {
  tile->useDestroyEffect = false;
  // The cast gives nothing for a piece that is not a bomb, and the flag is then left alone.
  if (const auto bomb = tile.As<BombTile>()) bomb->spawnTimeBomb = false;
}

void HideModel(Tile tile) { tile->tileModelTransform->sceneObject->SetActive(false); }

}  // namespace

ENGINE_DESCRIBE(CombinedBombWithBomb) {}
ENGINE_DESCRIBE(CombinedDirectionalWithBomb) {}
ENGINE_DESCRIBE(CombinedDirectionalWithDirectional) {}
ENGINE_DESCRIBE(ColorBombCombination) {}
ENGINE_DESCRIBE(CombinedColorBombWithBomb) {}
ENGINE_DESCRIBE(CombinedColorBombWithColorBomb) {}
ENGINE_DESCRIBE(CombinedColorBombWithCrystalBomb) {}
ENGINE_DESCRIBE(CombinedColorBombWithDirectional) {}
ENGINE_DESCRIBE(CrystalBombCombination) {}
ENGINE_DESCRIBE(CombinedCrystalBombWithBomb) {}
ENGINE_DESCRIBE(CombinedCrystalBombWithCrystalBomb) {}
ENGINE_DESCRIBE(CombinedCrystalBombWithDirectional) {}

// Bombs and lines.

void CombinedBombWithBomb::Initialize() { SetTypes(kBomb, kBomb); }

void CombinedBombWithBomb::PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) {
  // Bomb with bomb fits in both orders, so this lets through only the call whose mainTile was
  // touched first; the start step has the same guard.
  if (!mainTile->wasTappedFirst) return;
  Withdraw(mainTile);
  Reserve(combinedTile);
  mainTile->canSwitchBackOnMatchFail = combinedTile->canSwitchBackOnMatchFail = false;
}

void CombinedBombWithBomb::StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) {
  if (!mainTile->wasTappedFirst) return;
  // Both flags are cleared before Destroy, so that the pieces do not add their own effects to the
  // launched one.
  mainTile->useDestroyEffect = combinedTile->useDestroyEffect = false;
  Launch(mainTile);
  mainTile->Destroy();
  combinedTile->Destroy();
}

void CombinedDirectionalWithBomb::Initialize() { SetTypes(kLines, kBomb); }

void CombinedDirectionalWithBomb::PrepareTriggerTilesForCombination(Tile mainTile,
                                                                    Tile combinedTile) {
  for (const Tile& tile : {mainTile, combinedTile}) {
    tile->SetIsMatched(true);
    tile->SetCanBeMatched(false);
  }
  combinedTile->canSwitchBackOnMatchFail = false;
}

void CombinedDirectionalWithBomb::StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) {
  OnDirectWithBombDestroyed();
  Defuse(mainTile);
  Defuse(combinedTile);
  // This class takes the line as mainTile and the bomb as combinedTile, not the reverse, so its
  // one call must serve either touch order: the flag chooses the effect's owner, not whether it
  // launches.
  Launch(mainTile->wasTappedFirst ? mainTile : combinedTile);
}

void CombinedDirectionalWithDirectional::Initialize() { SetTypes(kLines, kLines); }

void CombinedDirectionalWithDirectional::PrepareTriggerTilesForCombination(Tile mainTile,
                                                                           Tile combinedTile) {
  // No guard is needed for the second order, as it writes the same values again. The cast below
  // counts on both tiles being lines, which Accepts has checked.
  for (const Tile& tile : {mainTile, combinedTile}) {
    tile->SetIsMatched(true);
    tile->SetCanBeMatched(false);
    tile->canSwitchBackOnMatchFail = false;
    tile.As<DirectionalDestroyTile>()->direction = Direction::Cross;
  }
}

void CombinedDirectionalWithDirectional::StartTriggerTilesDestruction(Tile mainTile,
                                                                      Tile combinedTile) {
  for (const Tile& tile : {mainTile, combinedTile}) {
    tile.As<TriggerTile>()->triggerEffect = AssetReference();
    Defuse(tile);
  }
  // Only the side touched first launches, but the event goes out on each call, so listeners can
  // hear of one swap twice, with the tiles exchanged.
  if (mainTile->wasTappedFirst) Launch(mainTile);
  OnDirectionalWithDirectionalDestroyed(mainTile, combinedTile);
}

// Colour bombs.

void ColorBombCombination::PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) {
  // The colour bomb's own matching flag is left as it is, while Withdraw also takes the partner
  // out of colour matches.
  Reserve(mainTile);
  Withdraw(combinedTile);
}

void ColorBombCombination::StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) {
  // The partner is only hidden and loses its destroy renderer; the colour bomb alone is destroyed
  // here, and no effect is launched yet.
  HideModel(combinedTile);
  combinedTile->tileGraphicController->NullifyDestroyRendererPrefab();
  mainTile->Destroy();
}

void ColorBombCombination::LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile) {
  Launch(mainTile);
}

void CombinedColorBombWithCrystalBomb::Initialize() { SetTypes(kColorBomb, kCrystalBomb); }
void CombinedColorBombWithDirectional::Initialize() { SetTypes(kColorBomb, kLines); }
void CombinedColorBombWithBomb::Initialize() { SetTypes(kColorBomb, kBomb); }

void CombinedColorBombWithBomb::StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) {
  Defuse(combinedTile);
  Base::StartTriggerTilesDestruction(mainTile, combinedTile);
}

void CombinedColorBombWithColorBomb::Initialize() { SetTypes(kColorBomb, kColorBomb); }

void CombinedColorBombWithColorBomb::PrepareTriggerTilesForCombination(Tile mainTile,
                                                                       Tile combinedTile) {
  if (!mainTile->wasTappedFirst) return;
  Reserve(mainTile);
  Reserve(combinedTile);
}

void CombinedColorBombWithColorBomb::StartTriggerTilesDestruction(Tile mainTile,
                                                                  Tile combinedTile) {
  if (!mainTile->wasTappedFirst) return;
  // The base hides only the partner, so the bomb touched first is hidden here and both models are
  // gone before the effect launches.
  HideModel(mainTile);
  Base::StartTriggerTilesDestruction(mainTile, combinedTile);
}

void CombinedColorBombWithColorBomb::LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile) {
  if (mainTile->wasTappedFirst) Launch(mainTile);
}

// Crystal bombs.

void CrystalBombCombination::PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) {
  Withdraw(mainTile);
  Withdraw(combinedTile);
}

void CrystalBombCombination::CarryOff(Tile crystalBomb, Tile cargo, const ValueList& parameters) {
  Defuse(cargo);
  // The crystal bomb is destroyed and owns the effect, while the cargo is only defused and hidden.
  crystalBomb->Destroy();
  HideModel(cargo);
  Launch(crystalBomb, parameters);
}

void CombinedCrystalBombWithBomb::Initialize() { SetTypes(kCrystalBomb, kBomb); }

void CombinedCrystalBombWithBomb::StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) {
  CarryOff(mainTile, combinedTile);
}

void CombinedCrystalBombWithDirectional::Initialize() { SetTypes(kCrystalBomb, kLines); }

void CombinedCrystalBombWithDirectional::StartTriggerTilesDestruction(Tile mainTile,
                                                                      Tile combinedTile) {
  // Accepts lets only the two line types through, so false here means DIRECTIONAL_HOR.
  CarryOff(mainTile, combinedTile, {combinedTile->tileType == TileTypeAsset::DIRECTIONAL_VER});
}

void CombinedCrystalBombWithCrystalBomb::Initialize() { SetTypes(kCrystalBomb, kCrystalBomb); }

void CombinedCrystalBombWithCrystalBomb::PrepareTriggerTilesForCombination(Tile mainTile,
                                                                           Tile combinedTile) {
  if (mainTile->wasTappedFirst) Base::PrepareTriggerTilesForCombination(mainTile, combinedTile);
}

void CombinedCrystalBombWithCrystalBomb::StartTriggerTilesDestruction(Tile mainTile,
                                                                      Tile combinedTile) {
  if (!mainTile->wasTappedFirst) return;
  mainTile->Destroy();
  combinedTile->Destroy(/*useEffect=*/false);
  // The result of Launch is used at once to play its sound, so an empty template has to be caught
  // first; by then both tiles have already been told to go.
  if (!EffectTemplate()) return Log::Error("Trying to instantiate a null effect prefab");
  Launch(mainTile)->PlayDestroySound();
}

}  // namespace quillmoor
