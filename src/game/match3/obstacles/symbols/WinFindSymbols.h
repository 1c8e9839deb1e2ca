#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when every buried symbol has been uncovered and has reached the goal panel.
class WinFindSymbols : public ObstacleGoal {
  ENGINE_TYPE(WinFindSymbols, ObstacleGoal)

 public:
  ValueList GetCondition() const override { return {Value(_current)}; }

 protected:
  void Subscribe() override;
  /// The symbols of the layout that was chosen.
  int CountTarget() const override;
};

}  // namespace quillmoor
