#pragma once

#include "game/Game.h"

namespace quillmoor {

class FakeProjectileTrollBall;

/// A troll ball's goal.
class TrollBallStructure : public Component {
  ENGINE_TYPE(TrollBallStructure, Component)

 public:
  void HandleOnTrollCrystalBezierAnimatorFinished(Ref<FakeProjectileTrollBall> fake,
                                                  int trollBallSent) {
    NotBuiltYet("obstacles");
  }
};

}  // namespace quillmoor
