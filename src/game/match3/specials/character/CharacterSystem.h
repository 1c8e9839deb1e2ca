#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The player's character in a level, with its power-up meter.
class CharacterSystem : public Component {
  ENGINE_TYPE(CharacterSystem, Component)

 public:
  void InitComponent() { NotBuiltYet("specials"); }
};

}  // namespace quillmoor
