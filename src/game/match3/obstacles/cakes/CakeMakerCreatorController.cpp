/*
 * Registers a builder that turns a level's cake maker entries into configurations on a new
 * controller, or returns null when there are none. The builder just fills the list; InitComponent
 * later passes it with the prefab to the shared coverer placement.
 */
#include "game/match3/obstacles/cakes/CakeMakerCreatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"

namespace quillmoor {
namespace {

const ControllerBuilder kCakeMakers(
    ControllerInfo::CAKE_MAKER_CREATOR_TOKEN, [](const ControllerContext& board) -> Ref<SceneNode> {
      if (board.info.cakeMakers.empty()) return nullptr;
      const auto creator = board.Instantiate<CakeMakerCreatorController>();
      PieceList spawners;
      for (const CellPos& cell : board.info.Spawners) {
        if (board.grid.Contains(cell.Row, cell.Col))
          spawners.push_back(board.grid.At(cell.Row, cell.Col));
      }
      // Reached only when the level has makers. GetOrAdd keeps a cell that is listed twice from
      // gaining a second despawner.
      for (const CellPos& cell : board.info.DeSpawners) {
        if (!board.grid.Contains(cell.Row, cell.Col)) continue;
        board.grid.At(cell.Row, cell.Col)->GetOrAddComponent<DropTileDespawnerBehaviour>();
      }
      for (const CakeMakerInfo& info : board.info.cakeMakers) {
        // A maker whose origin is off the board is left out.
        if (!board.IsOnBoard(info)) continue;
        // Starting hits are held to 0..2, so the first cake still needs a hit: 5 becomes 2. A cake
        // total of 0 becomes 1.
        creator->cakeMakers.push_back(
            {{info.rowOrigin, info.columnOrigin, info.Columns(), info.Rows(),
              info.isMagnetPriority},
             std::clamp(info.startingHits, 0, CakeMaker::HITS_TO_SPAWN - 1),
             std::max(info.totalCakesToSpawn, 1),
             spawners});
      }
      return creator;
    });

}  // namespace

ENGINE_DESCRIBE(CakeMakerCreatorController) { ENGINE_FIELDS(cakeMakerPrefab); }

void CakeMakerCreatorController::InitComponent() {
  BoardCoverer::PlaceOnTheBoard(cakeMakerPrefab, cakeMakers);
}

}  // namespace quillmoor
