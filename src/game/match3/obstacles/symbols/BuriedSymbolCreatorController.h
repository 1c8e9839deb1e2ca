#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"

namespace quillmoor {

/// Buries the symbols of one of the level's layouts, chosen at random.
class BuriedSymbolCreatorController : public AbstractBoardController {
  ENGINE_TYPE(BuriedSymbolCreatorController, AbstractBoardController)

 public:
  static constexpr const char* BURIED_SYMBOL_PREFAB_PREFIX = "BuriedSymbol_";
  using SymbolList = std::vector<SymbolCreation>;

  Event<Ref<BuriedSymbol>> OnBuriedSymbolCreated;
  std::vector<SymbolList> symbolsToCreate;
  int index = 0;  ///< The layout of this play.

  void InitComponent() override;

 private:
  void CreateBuriedSymbol(const SymbolCreation& symbolCreation);
};

}  // namespace quillmoor
