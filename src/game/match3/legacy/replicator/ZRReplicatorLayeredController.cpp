/*
 * Spreads a group of tiles by one tile at a time. Replicate gathers the free neighbours of every
 * tile of the group's type, keeps those whose source can spread now, and picks one at random; if
 * there are none, the base class takes over. Blocker hits are passed on to the groups through a
 * shared event. A newly grown tile gets a routine that waits for its renderer and then refreshes
 * its picture.
 */
#include "game/match3/legacy/replicator/ZRReplicatorLayeredController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/growers/ZRGrowerRegenerableRenderer.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/levels/document/ControllerInfo.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// This object ties the token to a factory during static initialisation. A level without layered
// groups gets no controller.
const ControllerBuilder kLayeredReplicator(ControllerInfo::REPLICATOR_LAYERED_TOKEN,
                                           [](const ControllerContext& board) -> Ref<SceneNode> {
                                             if (board.info.ReplicationLayeredGroups.empty())
                                               return nullptr;
                                             const auto controller =
                                                 board.Instantiate<ZRReplicatorLayeredController>();
                                             controller->SetUp(
                                                 board.info.ReplicationLayeredGroups,
                                                 board.info.CanGrowOnBlankPieces_Layered);
                                             return controller;
                                           });

}  // namespace

ENGINE_DESCRIBE(ZRReplicatorLayeredController) {}

void ZRReplicatorLayeredController::Awake() {
  ReplicatorController::Awake();
  BlockerTile::OnWasBlockerHit.Add(this, &Self::HandleOnBlockerHit);
}

void ZRReplicatorLayeredController::OnDestroy() {
  ReplicatorController::OnDestroy();
  BlockerTile::OnWasBlockerHit.RemoveAll(this);
  // Ends any RefreshWhenDrawn still waiting for a renderer.
  StopAllRoutines();
}

void ZRReplicatorLayeredController::HandleOnBlockerHit(Ref<BlockerTile> tile) {
  HitValidGroups(tile);
}

ReplicatorController::Candidates ZRReplicatorLayeredController::GetPosiblePiecesToGrowOn(
    Ref<Match3BoardPiece> origin, int groupIndex) {
  // The base class decides which pieces qualify. This override only replaces their priorities,
  // with one value for all candidates of the same origin.
  Candidates candidates = ReplicatorController::GetPosiblePiecesToGrowOn(origin, groupIndex);
  const auto tile = origin ? origin->Tile() : nullptr;
  int priority = 0;
  if (tile &&
      tile->GetFinalTileType() == TileTypeAsset::Current()->GetTileByName("GrowerRegenerable")) {
    const auto metal = tile.As<MetalBlockerTile>();
    // A regrowing grower spreads now only once it is down to a single layer.
    if (!(metal && metal->NumLayers == 1)) priority = 1;
  }
  for (auto& [piece, its] : candidates) its = priority;
  return candidates;
}

void ZRReplicatorLayeredController::Replicate(const ReplicationGroup& group) {
  const auto board = Match3Manager::CurrentBoardRenderer();
  if (!board) return;
  TileList tiles;
  board->gameBoard()->GetAllTilesOfTypeInBoard(group.typeToReplicate, tiles);
  std::vector<std::pair<Ref<Match3BoardPiece>, Ref<AbstractTile>>> recorded;
  for (const auto& tile : tiles) {
    const auto origin = tile ? tile->BoardPiece() : nullptr;
    if (!origin) continue;
    for (const auto& [piece, priority] : GetPosiblePiecesToGrowOn(origin, group.groupIndex)) {
      // Unlike a sort by priority, this leaves out every piece whose source is not ready. Such
      // pieces are considered again only through the base call below.
      if (priority != 0) continue;
      // The first tile found for a piece, row by row, is the one it grows from.
      if (std::ranges::any_of(recorded, [&](const auto& entry) { return entry.first == piece; }))
        continue;
      recorded.emplace_back(piece, tile);
    }
  }
  // No source is ready, or none has room, so the choice is left to the base class.
  if (recorded.empty()) {
    ReplicatorController::Replicate(group);
    return;
  }
  // Both names refer into recorded, which must stay unchanged until SpawnProcess returns.
  const auto& [piece, from] = recorded[Random::Index(recorded.size())];
  lastCandidatePiece = piece;
  SpawnProcess(piece, group, from);
}

Ref<AbstractTile> ZRReplicatorLayeredController::SpawnProcess(Ref<Match3BoardPiece> piece,
                                                              const ReplicationGroup& group,
                                                              Ref<AbstractTile> grownFrom) {
  const auto grown = ReplicatorController::SpawnProcess(piece, group, grownFrom);
  // The base call may return no tile, and then there is nothing to refresh.
  if (grown) StartRoutine(RefreshWhenDrawn(grown));
  return grown;
}

Routine ZRReplicatorLayeredController::RefreshWhenDrawn(Ref<AbstractTile> tile) {
  // The renderer may not exist yet when the tile is spawned, so this looks again each frame. The
  // tile is tested each time as well, because it can go away during the wait.
  while (tile &&
         !(tile->tileGraphicController && tile->tileGraphicController->GetRendererComponent()))
    co_await NextFrame();
  if (!tile) co_return;
  // Only this kind of renderer needs the refresh; for others the routine just ends.
  if (const auto renderer =
          tile->tileGraphicController->GetRendererComponent().As<ZRGrowerRegenerableRenderer>())
    renderer->SetGraphicToShow();
}

}  // namespace quillmoor
