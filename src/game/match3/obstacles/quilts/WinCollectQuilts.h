#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Collect so many quilts: each counts as it reaches the goal panel.
class WinCollectQuilts : public ObstacleGoal {
  ENGINE_TYPE(WinCollectQuilts, ObstacleGoal)

 public:
  /// Raised on every win check that finds the quilts collected.
  static inline Event<> AllQuiltsCollected;

 protected:
  void Subscribe() override;
  void CheckWin() override;
};

}  // namespace quillmoor
