#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Counts the board's trees. A tree tells no one when it blows, so nothing is counted yet and a
/// board that holds a tree does not meet this goal; a board without one meets it at once.
class WinCollectTreeMechanic : public ObstacleGoal {
  ENGINE_TYPE(WinCollectTreeMechanic, ObstacleGoal)

 protected:
  void Subscribe() override {}
  int CountTarget() const override;
};

}  // namespace quillmoor
