#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Chooses the tips of the loading screen.
class TipsController : public Component {
  ENGINE_TYPE(TipsController, Component)

 public:
  void InitComponent() { NotBuiltYet("screens"); }
};

}  // namespace quillmoor
