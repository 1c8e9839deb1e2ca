#pragma once

#include "engine/reflect/Value.h"
#include "game/Game.h"

namespace quillmoor {

/// A character that acts on the board through the scripted actions below it.
class Character : public Component {
  ENGINE_TYPE(Character, Component)

 public:
  ValueMap LogicData;  ///< The blackboard that its actions share.
};

}  // namespace quillmoor
