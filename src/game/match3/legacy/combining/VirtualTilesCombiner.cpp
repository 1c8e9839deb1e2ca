/*
 * Stages a swap that the player never made: a second special is spawned on the cell of an existing
 * one, the two are linked as swap partners, and the pair goes to the manager's combination
 * controller. Cell, kind and manager are checked before the spawn, so a call refused by those
 * checks spawns nothing. Each tile is then set up for its own kind, the leading one is chosen, and
 * the prepare and destroy steps run one after the other with the pair in the same order.
 */
#include "game/match3/legacy/combining/VirtualTilesCombiner.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

namespace {

void ClearTimeBomb(Ref<AbstractTile> tile) {
  if (const auto bomb = tile.As<AreaClearTile>()) bomb->spawnTimeBomb = false;
}

void MarkCombined(Ref<AbstractTile> tile) {
  if (const auto trigger = tile.As<TriggerTile>()) trigger->isTriggerCombined = true;
}

void StopGravity(Ref<AbstractTile> tile) {
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
}

}  // namespace

bool VirtualTilesCombiner::CombineWithVirtualTile(Ref<Match3BoardPiece> boardPiece, int tileType,
                                                  int tileColor) {
  return CombineWithVirtualTile(boardPiece, tileType, ValueList{Value(tileColor)});
}

bool VirtualTilesCombiner::CombineWithVirtualTile(Ref<Match3BoardPiece> boardPiece, int tileType,
                                                  const ValueList& parameters) {
  // This reference is taken before the spawn, so it still names the first special once another
  // tile has been put at the same position.
  const auto old = boardPiece ? boardPiece->Tile() : nullptr;
  if (!old || !old.As<TriggerTile>()) return false;
  // The range test relies on BOMB and CRYSTALBOMB being the lowest and highest of the accepted
  // kinds; a kind numbered outside them is refused.
  if (tileType < TileTypeAsset::BOMB || tileType > TileTypeAsset::CRYSTALBOMB) return false;
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  if (!renderer || !manager->triggersCombinedController) return false;

  int color = 0;
  // An empty list, or a first value that tests false, leads to a random colour. Without a spawn
  // controller the colour stays 0.
  if (!parameters.empty() && parameters.front()) {
    color = parameters.front().As<int>();
  } else if (manager->probabilisticSpawnController) {
    color = manager->probabilisticSpawnController->GetRandomTileColor();
  }
  const BoardCoord coord = boardPiece->BoardPosition;
  const auto fresh = renderer->SpawnSpecificTileAt(coord, tileType, color);
  if (!fresh) return false;
  switch (tileType) {
    case TileTypeAsset::BOMB:
      ClearTimeBomb(fresh);
      // For bomb on bomb, both tiles lose their spawnTimeBomb flag, here and in the second switch,
      // and the TIMEBOMB is spawned directly instead.
      if (old->tileType == TileTypeAsset::BOMB) {
        renderer->SpawnSpecificTileAt(coord, TileTypeAsset::TIMEBOMB, color);
      }
      break;
    case TileTypeAsset::COLORBOMB:
      MarkCombined(fresh);
      break;
    case TileTypeAsset::CRYSTALBOMB:
      fresh->useDestroyEffect = false;
      break;
    default:
      break;
  }

  old->isTileSwitching = false;
  old->wasTappedFirst = true;
  StopGravity(old);
  // The link is set before the switch because a colour bomb is destroyed there, and it must
  // already know its partner by then.
  old->theOtherTileSwitched = fresh;
  switch (old->tileType) {
    case TileTypeAsset::BOMB:
      ClearTimeBomb(old);
      break;
    case TileTypeAsset::CRYSTALBOMB:
      old->useDestroyEffect = false;
      break;
    case TileTypeAsset::COLORBOMB:
      MarkCombined(old);
      old->Destroy(true, true, true, true);
      break;
    default:
      break;
  }

  fresh->isTileSwitching = false;
  StopGravity(fresh);
  fresh->theOtherTileSwitched = old;

  // The piece that leads the combination comes first, as when the player swaps them.
  const bool oldIsBomb = old->tileType == TileTypeAsset::BOMB;
  const bool oldIsLine = TileTypeAsset::IsDirectional(old->tileType);
  // The result is a ranking that doesn't depend on which tile was there first: colour bomb,
  // crystal bomb, directional, bomb. A directional dropped on a bomb leads as the fresh tile; a
  // bomb dropped on a directional leaves the old one leading. Between equals the old tile leads,
  // except that of two colour bombs the fresh one does.
  const bool freshLeads = tileType == TileTypeAsset::COLORBOMB ||
                          (oldIsBomb && (TileTypeAsset::IsDirectional(tileType) ||
                                         tileType == TileTypeAsset::CRYSTALBOMB)) ||
                          (oldIsLine && tileType == TileTypeAsset::CRYSTALBOMB);
  if (tileType == TileTypeAsset::COLORBOMB) fresh->Destroy(true, true, true, true);
  const auto first = freshLeads ? fresh : old;
  const auto second = freshLeads ? old : fresh;
  const auto combinations = manager->triggersCombinedController;
  combinations->PrepareCombinedTriggerTiles(first, second);
  combinations->StartDestroyForTriggerTiles(first, second);
  return true;
}

}  // namespace quillmoor
