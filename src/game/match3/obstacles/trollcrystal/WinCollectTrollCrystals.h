#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when every troll crystal of the board has burst and reached the goal panel.
class WinCollectTrollCrystals : public ObstacleGoal {
  ENGINE_TYPE(WinCollectTrollCrystals, ObstacleGoal)

 protected:
  void Subscribe() override;
};

}  // namespace quillmoor
