#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A symbol that lies under layered cells until they are all cleared.
class BuriedSymbol : public Component {
  ENGINE_TYPE(BuriedSymbol, Component)

 public:
  static inline Event<> OnBuriedSymbolFound;
  /// Its flight to the goal panel has ended.
  static inline Event<Ref<BuriedSymbol>> OnBuriedSymbolReleased;
};

}  // namespace quillmoor
