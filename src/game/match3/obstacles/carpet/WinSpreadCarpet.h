#pragma once

#include <set>

#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

namespace quillmoor {

/// Met when carpet lies on every cell that can take it.
class WinSpreadCarpet : public ObstacleGoal {
  ENGINE_TYPE(WinSpreadCarpet, ObstacleGoal)

 public:
  ValueList GetCondition() const override { return {}; }

 protected:
  void Subscribe() override;

 private:
  void HandleCarpeted(Ref<Match3BoardPiece> piece);

  std::set<BoardCoord> _boardPositionIndicator;  ///< The cells that will count.
};

}  // namespace quillmoor
