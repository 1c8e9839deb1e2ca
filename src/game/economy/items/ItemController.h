#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Power-ups, consumables and keys counted by name.
class ItemController : public Component {
  ENGINE_TYPE(ItemController, Component)

 public:
  void InitComponent() { NotBuiltYet("economy"); }
};

}  // namespace quillmoor
