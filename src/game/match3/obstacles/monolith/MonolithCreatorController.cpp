/*
 * Builds the monolith controller from level data and puts the monoliths on the board. The builder
 * copies each monolith's data into a configuration, and InitComponent hands the list to
 * BoardCoverer for placing, so the list must be filled first.
 */
#include "game/match3/obstacles/monolith/MonolithCreatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {
namespace {

const ControllerBuilder kMonoliths(
    ControllerInfo::MONOLITH_CREATOR_TOKEN, [](const ControllerContext& board) -> Ref<SceneNode> {
      // A level without monoliths gets no controller.
      if (board.info.Monoliths.empty()) return nullptr;
      const auto creator = board.Instantiate<MonolithCreatorController>();
      for (const MonolithInfo& info : board.info.Monoliths) {
        // A monolith whose origin is off the board is left out.
        if (!board.IsOnBoard(info)) continue;
        // The values follow the order of the configuration's fields. Raising the tile count to 1
        // matters: a volley of zero tiles would never finish, and the monolith would stop
        // charging.
        creator->monoliths.push_back({{info.rowOrigin, info.columnOrigin, info.Columns(),
                                       info.Rows(), info.isMagnetPriority},
                                      info.monolithType,
                                      std::max(info.hitsToSpawn, 1),
                                      info.startingHits,
                                      std::max(info.tilesToSpawnCount, 1)});
      }
      return creator;
    });

}  // namespace

ENGINE_DESCRIBE(MonolithCreatorController) { ENGINE_FIELDS(monolithPrefab); }

void MonolithCreatorController::InitComponent() {
  BoardCoverer::PlaceOnTheBoard(monolithPrefab, monoliths);
}

}  // namespace quillmoor
