#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when every apple of the board's trays has reached the goal panel.
class WinCollectApples : public ObstacleGoal {
  ENGINE_TYPE(WinCollectApples, ObstacleGoal)

 protected:
  void Subscribe() override;
  int CountTarget() const override;
};

}  // namespace quillmoor
