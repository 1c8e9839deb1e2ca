#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The registry of the story world's controllers.
class MetaGameService : public Object {
 public:
  /// None outside the story world.
  template <class T>
  Ref<T> GetController() const {
    NotBuiltYet("world");
    return nullptr;
  }
};

}  // namespace quillmoor
