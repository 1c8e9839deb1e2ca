/*
 * Feeds the buried-symbol goal: a release event counts one, and the target is the number of
 * symbols in the layout the creator picked.
 */
#include "game/match3/obstacles/symbols/WinFindSymbols.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/symbols/BuriedSymbolCreatorController.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinFindSymbols) {}

void WinFindSymbols::Subscribe() {
  BuriedSymbol::OnBuriedSymbolReleased.Add(this, [this] { CountOne(); });
}

int WinFindSymbols::CountTarget() const {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  const auto creator =
      board->GetComponentInChildren<BuriedSymbolCreatorController>(Inactive::Include);
  // Only the layout at `index` counts, not the sum of all layouts; without a creator the target is
  // 0.
  return creator ? static_cast<int>(creator->symbolsToCreate[creator->index].size()) : 0;
}

}  // namespace quillmoor
