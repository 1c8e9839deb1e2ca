/*
 * Destroys tiles picked at random, picked by colour, or given as the owner. The two picking
 * effects take the board's tiles through Candidates, narrow the list, then mark and destroy what
 * is left. The single-tile effect goes through StrikeTile, which treats obstacles by kind, while
 * the cross clear relies on its base and then strips layers.
 */
#include "game/match3/effects/powerups/TilePickingEffects.h"

#include "engine/containers/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/broken/BrokenTile.h"
#include "game/match3/obstacles/snow/SnowConeTile.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr float kColorClearSeconds = 0.1f;

/// The owner was only reserved to launch the effect, and may be picked like any other tile.
TileList Candidates(Ref<AbstractTile> owner) {
  if (owner) owner->SetCantBeTarget(false);
  TileList tiles = Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard();
  std::erase_if(tiles, [](Ref<AbstractTile> tile) {
    return tile->isTrigger || !TriggerTile::IsValidTarget(tile);
  });
  return tiles;
}

TileList GetRandomTiles(TileList tiles, int count) {
  // A count that covers the whole list returns it unshuffled. Otherwise a shuffle and a cut give a
  // random sample without repeats, such as the first 3 of 10; a negative count gives none.
  if (count >= std::ssize(tiles)) return tiles;
  ListExtensions::Shuffle(tiles);
  tiles.resize(std::max(count, 0));
  return tiles;
}

/// A tie goes to the colour met first.
TileList CommonestColor(const TileList& tiles, int sparedColor) {
  OrderedMap<int, TileList> groups;
  for (const auto& tile : tiles) {
    if (tile->tileType == TileTypeAsset::NORMAL && tile->tileColor != sparedColor)
      groups[tile->tileColor].push_back(tile);
  }
  TileList largest;
  for (const auto& [color, group] : groups) {
    // Only a larger group replaces the current one: with 4 tiles of colour 2 met first and 4 of
    // colour 5, colour 2 stays. With no eligible tile the list is empty.
    if (group.size() > largest.size()) largest = group;
  }
  return largest;
}

void DestroyTargetTiles(const TileList& tiles) {
  for (const auto& tile : tiles) {
    // Marked first, so that whatever its destruction sets off can see that it is no longer a
    // target.
    tile->SetCantBeTarget(true);
    tile->Destroy();
  }
}

void StrikeTile(Ref<AbstractTile> tile) {
  const auto is = [tile](std::string_view kind) { return EffectTargets::IsKind(tile, kind); };
  // Snow cones and bells take a hit of their own, splitters keep their layers, and other blockers
  // lose all of them at once: one with 3 goes straight to 0.
  if (const auto cone = tile.As<SnowConeTile>()) {
    cone->HitBySpecificTileDestroyEffect();
  } else if (const auto blocker = tile.As<BlockerTile>(); blocker && is("Bell")) {
    blocker->HitBlockerTile();
  } else if (blocker && !is("Splitters")) {
    blocker->NumLayers = 0;
  }
  if (!tile.Is<AuxiliarTile>()) tile->SetIsDestructible(true);
  if (const auto broken = tile.As<BrokenTile>()) return broken->HealAndDestroyBrokenTile();
  // These kinds are not forced: a Bell, for one, has had its hit above and is left at that. An
  // ordinary tile, or a stripped blocker of a kind not listed, is destroyed outright.
  const std::array keptKinds{"PetitFour", "BrokenTile", "SnowCone", "Splitters", "Bell", "Lantern"};
  if (std::ranges::none_of(keptKinds, is)) tile->ForceTileDestroy();
}

}  // namespace

ENGINE_DESCRIBE(DestroyRandomTilesDestroyEffect) {}
ENGINE_DESCRIBE(DestroyTilesByColorDestroyEffect) {}
ENGINE_DESCRIBE(DestroySpecificTileDestroyEffect) {}
ENGINE_DESCRIBE(DestroySpecificTileCrossDirectionalDestroyEffect) { ENGINE_FIELDS(tileID); }

void DestroyRandomTilesDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                          const ValueList&) {
  DestroyTargetTiles(
      GetRandomTiles(Candidates(owner), EffectCharacter::Config()->numberOfTilesToDestroy));
  OnEffectFinished(this);
}

void DestroyTilesByColorDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList&) {
  const auto character = EffectCharacter::Config();
  TileList tiles = CommonestColor(Candidates(owner), character->SpecificPieceColor);
  if (character->effectDestroysSetNumberOfTiles)
    tiles = GetRandomTiles(tiles, character->numberOfTilesToDestroy);
  DestroyTargetTiles(tiles);
  // The finish is reported a tenth of a second later, while the random effect reports it at once.
  CallAfter(this, Seconds(kColorClearSeconds), [this] { OnEffectFinished(this); });
}

void DestroySpecificTileDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList&) {
  AttachTo(owner);
  if (owner && !owner->isDestroying) StrikeTile(owner);
  Destroy(sceneObject);
}

void DestroySpecificTileCrossDirectionalDestroyEffect::InitAndLaunchEffect(
    Ref<AbstractTile> owner, const ValueList& parameters) {
  Base::InitAndLaunchEffect(owner, parameters);
  const auto blocker = owner.As<BlockerTile>();
  // Runs after the base has launched the cross clear; a blocker of another type is not stripped
  // here.
  if (blocker && blocker->tileType == tileID) blocker->NumLayers = 0;
}

}  // namespace quillmoor
