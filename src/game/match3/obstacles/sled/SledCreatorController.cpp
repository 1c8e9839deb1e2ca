/*
 * Turns the sleds listed in a level's info into configurations and places them as board coverers.
 * The builder makes a controller only when the level lists sleds, then fills its list.
 * InitComponent hands that list and the prefab to the board, so the list must be complete before
 * it runs.
 */
#include "game/match3/obstacles/sled/SledCreatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {
namespace {

// Relies on Up being the first of the directions and Left the last.
bool IsDirection(SledDirection direction) {
  return direction >= SledDirection::Up && direction <= SledDirection::Left;
}

const ControllerBuilder kSleds(
    ControllerInfo::SLED_CREATOR_TOKEN, [](const ControllerContext& board) -> Ref<SceneNode> {
      if (board.info.sleds.empty()) return nullptr;
      const auto creator = board.Instantiate<SledCreatorController>();
      for (const SledInfo& info : board.info.sleds) {
        // A sled whose origin is off the board, or that points nowhere, is left out.
        if (!board.IsOnBoard(info)) continue;
        if (!IsDirection(info.sledDirection)) {
          Log::Warning("The sled at [{},{}] has no direction", info.rowOrigin, info.columnOrigin);
          continue;
        }
        // At least one hit is left for play, because the ride starts from within a hit: 7 starting
        // hits become 4, and one remains.
        creator->sleds.push_back({{info.rowOrigin, info.columnOrigin, info.Columns(), info.Rows(),
                                   info.isMagnetPriority},
                                  info.sledDirection,
                                  std::clamp(info.startingHits, 0, Sled::HITS_TO_ACTIVATE - 1)});
      }
      return creator;
    });

}  // namespace

ENGINE_DESCRIBE(SledCreatorController) { ENGINE_FIELDS(sledPrefab); }

void SledCreatorController::InitComponent() { BoardCoverer::PlaceOnTheBoard(sledPrefab, sleds); }

}  // namespace quillmoor
