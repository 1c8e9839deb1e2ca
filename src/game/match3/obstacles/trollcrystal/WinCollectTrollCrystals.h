#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when every troll crystal of the board has burst and reached the goal panel.
class WinCollectTrollCrystals : public ObstacleGoal {
  ENGINE_TYPE(WinCollectTrollCrystals, ObstacleGoal)

 protected:
  void Subscribe() override;
  /// Those on the board, which leaves out any its record holds but could not be placed.
  int CountTarget() const override;
};

}  // namespace quillmoor
