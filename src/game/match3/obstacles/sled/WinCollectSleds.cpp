/*
 * Counts launches through the event shared by all sleds. The target is the number of sleds under
 * the active board, inactive ones included, or 0 without a board.
 */
#include "game/match3/obstacles/sled/WinCollectSleds.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/sled/Sled.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectSleds) {}

void WinCollectSleds::Subscribe() { Sled::OnSledLaunched.Add(this, &Self::CountOne); }

int WinCollectSleds::CountTarget() const {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  return board ? static_cast<int>(board->GetComponentsInChildren<Sled>(Inactive::Include).size())
               : 0;
}

}  // namespace quillmoor
