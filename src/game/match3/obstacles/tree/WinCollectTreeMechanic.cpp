/*
 * Sets the goal's target to the number of trees on the active board, inactive ones included; a
 * tree counts as one whatever its hits, and no board gives 0.
 */
#include "game/match3/obstacles/tree/WinCollectTreeMechanic.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/tree/TreeMechanic.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTreeMechanic) {}

int WinCollectTreeMechanic::CountTarget() const {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  return board ? static_cast<int>(
                     board->GetComponentsInChildren<TreeMechanic>(Inactive::Include).size())
               : 0;
}

}  // namespace quillmoor
