#pragma once

#include "game/Game.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// The main scene at rest. Entering it asks for the cloud copy of the save.
class HomeMainState : public State {
 public:
  void Enter() override { NotBuiltYet("screens"); }
};

}  // namespace quillmoor
