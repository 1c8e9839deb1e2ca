#pragma once

#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Ring so many notes out of the board's bells.
class WinCollectBellNotes : public ObstacleGoal {
  ENGINE_TYPE(WinCollectBellNotes, ObstacleGoal)

 public:
  static inline Event<> AllNotesCollected;

  bool allBellNotesCollected() const { return _allBellNotesCollected; }

 protected:
  void Subscribe() override;
  void CheckWin() override;

 private:
  bool _allBellNotesCollected = false;
};

}  // namespace quillmoor
