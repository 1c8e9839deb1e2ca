#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Set every sled of the board free: each counts as it launches.
class WinCollectSleds : public ObstacleGoal {
  ENGINE_TYPE(WinCollectSleds, ObstacleGoal)

 protected:
  void Subscribe() override;
  int CountTarget() const override;
};

}  // namespace quillmoor
