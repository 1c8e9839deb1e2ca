/*
 * Counts apples as they reach the goal panel, against a target summed from the trays' remaining
 * lives.
 */
#include "game/match3/obstacles/tray/WinCollectApples.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/tray/AppleTray.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectApples) {}

void WinCollectApples::Subscribe() {
  AppleTray::OnAppleTrayHitObjective.Add(this, &Self::CountOne);
}

int WinCollectApples::CountTarget() const {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  int apples = 0;
  for (const auto& tray : board->GetComponentsInChildren<AppleTray>(Inactive::Include)) {
    // A tray that could not be placed adds 0, since its lives are set only after it covers its
    // cells.
    apples += tray->HitsRemaining();
  }
  return apples;
}

}  // namespace quillmoor
