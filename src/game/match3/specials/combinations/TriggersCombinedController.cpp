/*
 * Builds the registry of combinations from an asset and passes a swapped pair to those that accept
 * it. InitComponent comes first: it creates a component for each class the asset names, gathers
 * them and has each fill its type lists. A swap then goes through PrepareCombinedTriggerTiles,
 * StartDestroyForTriggerTiles and, for colour bombs, TriggerCombinedTilesLogic, each looking the
 * pair up afresh in the given order. CombineWith stands apart and uses the launchers instead of
 * the registry.
 */
#include "game/match3/specials/combinations/TriggersCombinedController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/powerups/CombinationLaunchers.h"
#include "game/match3/specials/combinations/AbstractTriggersCombined.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(KeyAndDestroyEffect) { ENGINE_FIELDS(key, destroyEffect); }
ENGINE_DESCRIBE(AssetTriggersCombined) { ENGINE_FIELDS(simpleActions, destroyEffects); }
ENGINE_DESCRIBE(TriggersCombinedController) { ENGINE_FIELDS(assetTriggersCombined); }

void TriggersCombinedController::InitComponent() {
  for (std::size_t index = 0; index < assetTriggersCombined->simpleActions.size(); ++index) {
    // Leaving here skips the gathering below, so one bad entry keeps the good ones out too, and
    // the launchers stay unset.
    if (!AddCombination(index)) return;
  }
  triggersCombined = GetComponents<AbstractTriggersCombined>();
  bombLauncher = GetComponent<Bomb_CombinationLauncher>();
  directionalLauncher = GetComponent<Directional_CombinationLauncher>();
  for (const auto& combination : triggersCombined) combination->Initialize();
}

bool TriggersCombinedController::AddCombination(std::size_t index) {
  const AssetTriggersCombined& asset = *assetTriggersCombined;
  const std::string& className = asset.simpleActions[index].action;
  const Type* type = Type::Find(className);
  // The class is only a name in the asset, so it must exist, be creatable and derive from the
  // combination base before the cast below can rely on it.
  if (!type || !type->CanCreate() || !type->IsA(AbstractTriggersCombined::StaticType())) {
    Log::Error("{}: \"{}\" is no combination of power pieces", asset.name, className);
    return false;
  }
  // The two lists are matched by position: with three actions and two effects, index 2 fails here.
  if (index >= asset.destroyEffects.size()) {
    Log::Error("{}: {} has no entry in destroyEffects", asset.name, className);
    return false;
  }
  AddComponent(*type).As<AbstractTriggersCombined>()->UseEffect(
      asset.destroyEffects[index].destroyEffect);
  return true;
}

std::vector<Ref<AbstractTriggersCombined>> TriggersCombinedController::Accepting(
    Ref<AbstractTile> mainTile, Ref<AbstractTile> combinedTile) const {
  if (!mainTile || !combinedTile) return {};
  auto accepting = triggersCombined;
  std::erase_if(accepting, [&](auto one) { return !one->Accepts(mainTile, combinedTile); });
  return accepting;
}

bool TriggersCombinedController::PrepareCombinedTriggerTiles(Ref<AbstractTile> mainTile,
                                                             Ref<AbstractTile> combinedTile) {
  const auto accepting = Accepting(mainTile, combinedTile);
  if (accepting.empty()) return false;
  // The swap plays for some frames before the pair goes off: time to build their effects.
  for (const auto& combination : accepting) combination->BuildEffectAhead();
  // Effects are asked for on behalf of each accepting combination, but just the first one prepares
  // the tiles.
  accepting.front()->PrepareTriggerTilesForCombination(mainTile, combinedTile);
  return true;
}

void TriggersCombinedController::StartDestroyForTriggerTiles(Ref<AbstractTile> mainTile,
                                                             Ref<AbstractTile> combinedTile) {
  // A single bomb given as both sides would pass Accepts as a pair of bombs, so it is turned away
  // here.
  if (mainTile == combinedTile) return;
  for (const auto& combination : Accepting(mainTile, combinedTile)) {
    combination->StartTriggerTilesDestruction(mainTile, combinedTile);
  }
}

void TriggersCombinedController::TriggerCombinedTilesLogic(Ref<AbstractTile> mainTile,
                                                           Ref<AbstractTile> combinedTile) {
  for (const auto& combination : Accepting(mainTile, combinedTile)) {
    combination->LaunchTriggerTilesCombinedLogic(mainTile, combinedTile);
  }
}

bool TriggersCombinedController::CombineWith(int row, int col, int tileType) {
  if (!bombLauncher) return false;
  if (tileType == TileTypeAsset::BOMB) return bombLauncher->CombineAt(row, col);
  // A type that is neither a bomb nor a line gives false, as does a line without its launcher.
  return TileTypeAsset::IsDirectional(tileType) && directionalLauncher &&
         directionalLauncher->CombineAt(row, col);
}

}  // namespace quillmoor
