#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// Shows the update window without a way to decline.
class UpdateVersionRequiredState : public State {
 public:
  void Enter() override { NotBuiltYet("screens"); }
};

/// Shows the update window, which the player may decline.
class UpdateVersionRecommendedState : public State {
 public:
  void Enter() override { NotBuiltYet("screens"); }
};

}  // namespace quillmoor
