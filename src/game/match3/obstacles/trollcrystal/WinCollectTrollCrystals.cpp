/*
 * Counts troll crystals towards a win: the target is the number found under the active board, and
 * each crystal's arrival event counts one.
 */
#include "game/match3/obstacles/trollcrystal/WinCollectTrollCrystals.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTrollCrystals) {}

void WinCollectTrollCrystals::Subscribe() {
  TrollCrystal::OnTrollCrystalDestroyed.Add(this, &Self::CountOne);
}

// Without an active board the target is 0.
int WinCollectTrollCrystals::CountTarget() const {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  return board ? static_cast<int>(board->GetComponentsInChildren<TrollCrystal>().size()) : 0;
}

}  // namespace quillmoor
