/*
 * Turns the level's symbol layouts into buried symbols. BuildSymbols checks and converts every
 * layout while the level is built, and returns no controller if there are none. InitComponent then
 * draws one layout and creates its symbols under the board renderer.
 */
#include "game/match3/obstacles/symbols/BuriedSymbolCreatorController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {
namespace {

Ref<SceneNode> BuildSymbols(const ControllerContext& board) {
  if (board.info.BuriedSymbols.empty()) return nullptr;
  const auto creator = board.Instantiate<BuriedSymbolCreatorController>();
  for (const auto& layout : board.info.BuriedSymbols) {
    auto& symbols = creator->symbolsToCreate.emplace_back();
    for (const BuriedSymbolInfo& info : layout) {
      const int row = info.OriginRow, col = info.OriginCol;
      // Checking the first cell and the opposite corner is enough for the whole rectangle. A bad
      // symbol stops the build, even in a layout that would not be drawn.
      if (!board.grid.Contains(row, col) ||
          !board.grid.Contains(row + info.VerticalSize, col + info.HorizontalSize)) {
        throw std::out_of_range(fmt::format("the symbol at [{},{}] leaves the board", row, col));
      }
      // The level's sizes count the cells beyond the first: origin row 3 with VerticalSize 1
      // covers rows 3 and 4, so rowSize is 2.
      symbols.push_back({row, col, info.VerticalSize + 1, info.HorizontalSize + 1, info.Variant});
    }
  }
  return creator;
}

const ControllerBuilder kSymbols(ControllerInfo::BURIED_SYMBOL_CREATOR_TOKEN, BuildSymbols);

}  // namespace

ENGINE_DESCRIBE(BuriedSymbolCreatorController) {}

void BuriedSymbolCreatorController::InitComponent() {
  // Relies on at least one layout, which BuildSymbols ensures.
  index = static_cast<int>(Random::Index(symbolsToCreate.size()));
  for (const SymbolCreation& symbol : symbolsToCreate[index]) CreateBuriedSymbol(symbol);
}

void BuriedSymbolCreatorController::CreateBuriedSymbol(const SymbolCreation& symbolCreation) {
  const auto prefab = Assets::Get<BuriedSymbol>(BURIED_SYMBOL_PREFAB_PREFIX +
                                                std::to_string(symbolCreation.variant));
  // A variant without a prefab is skipped and not announced.
  if (!prefab) return;
  const auto symbol = Instantiate(prefab, Match3Manager::Instance()->BoardRenderer()->transform);
  symbol->InitComponent(symbolCreation);
  // Announced after its InitComponent, so listeners can already read its covered pieces.
  OnBuriedSymbolCreated(symbol);
}

}  // namespace quillmoor
