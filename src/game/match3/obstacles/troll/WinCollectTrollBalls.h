#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when every troll cairn of the board has its three balls and has flown to the goal panel.
class WinCollectTrollBalls : public ObstacleGoal {
  ENGINE_TYPE(WinCollectTrollBalls, ObstacleGoal)

 protected:
  void Subscribe() override;
  /// The cairns placed, which leaves out any of the record that could not be.
  int CountTarget() const override;
};

}  // namespace quillmoor
