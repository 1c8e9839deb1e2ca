#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Darkens everything but what a tutorial points at.
class ScrimSystem : public Component {
  ENGINE_TYPE(ScrimSystem, Component)

 public:
  void CreateScrim() { NotBuiltYet("tutorials"); }
  void RemoveScrim() { NotBuiltYet("tutorials"); }
};

}  // namespace quillmoor
