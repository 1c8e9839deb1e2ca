// How the spawner controllers of a level document are built.
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/connections/ZRConnectionSpawner.h"

namespace quillmoor {
namespace {

/// `withTurnLimit` false keeps the template's turn limit.
Ref<SpecificTileSpawnerController> BuildSpawner(const ControllerContext& board,
                                                bool withTurnLimit = true) {
  const ControllerInfo& info = board.info;
  // Fields that are not assigned below keep the template's values, among them
  // `forceTrySpawnOnNextMove` and, except for the plain spawner, `minTilesOnBoard`.
  const auto controller = board.Instantiate<SpecificTileSpawnerController>();
  controller->autoCalculeByWinCondition = info.autoCalculeByWinCondition;
  controller->isInfiniteSpawner = info.IsInfiniteSpawner;
  controller->totalTilesToSpawn = info.TotalTilesToSpawn;
  controller->maxTilesToSpawnPerTurn = info.MaxTilesToSpawnPerTurn;
  controller->maxTilesOnBoard = info.MaxTilesOnBoard;
  // When this is skipped, both turn limit fields stay as the template has them, so the document's
  // values for them have no effect.
  if (withTurnLimit) {
    controller->spawnByTurnLimit = info.spawnByTurnLimit;
    controller->spawnTurnLimit = info.spawnTurnLimit;
  }
  controller->spawnRule = board.SpawnRule();

  // The document names the spawners to use, while the controller wants those to skip, so the list
  // is turned round: with spawners on cells A, B and C and only A in use, B and C are ignored. If
  // none is named, all of them are ignored.
  const PieceList used = board.SpawnerPieces();
  for (const Ref<Match3BoardPiece>& piece : board.grid.cells) {
    const auto spawner = piece->GetComponent<TileSpawnerBehavior>();
    if (spawner && std::ranges::count(used, piece) == 0)
      controller->spawnersToIgnore.push_back(spawner);
  }
  return controller;
}

const ControllerBuilder kPlain(ControllerInfo::SPAWNER_TOKEN, [](const ControllerContext& board) {
  const auto controller = BuildSpawner(board);
  // Only this builder takes the minimum from the document. `NumLeftToSpawn` uses it as a floor
  // that holds even after the total is used up.
  controller->minTilesOnBoard = board.info.minTilesOnBoard;
  board.AddDespawners();
  return controller;
});

const ControllerBuilder kDropper(ControllerInfo::DROPPERSPAWNER_TOKEN,
                                 [](const ControllerContext& board) {
                                   // Despawners are added as for the plain spawner, but the
                                   // minimum stays the template's.
                                   board.AddDespawners();
                                   return BuildSpawner(board);
                                 });

// Adds no despawners and sets nothing beyond the common fields.
const ControllerBuilder kBanner(ControllerInfo::BANNERSPAWNER_TOKEN,
                                [](const ControllerContext& board) { return BuildSpawner(board); });

const ControllerBuilder kConnections(ControllerInfo::CONNECTIONSPAWNER_TOKEN,
                                     [](const ControllerContext& board) -> Ref<SceneNode> {
                                       const auto controller = BuildSpawner(board, false);
                                       // The cast gives null when the template's controller is of
                                       // another kind, and `minTilesToDestroy` is then left out.
                                       if (const auto links = controller.As<ZRConnectionSpawner>())
                                         links->minTilesToDestroy = board.info.minTilesToDestroy;
                                       return controller;
                                     });

}  // namespace

}  // namespace quillmoor
