#pragma once

#include "game/match3/board/score/ScoreSystem.h"

namespace quillmoor {

/// A score whose cascade multiplier multiplies the points instead of adding a bonus.
class ZRScoreSystem : public ScoreSystem {
  ENGINE_TYPE(ZRScoreSystem, ScoreSystem)

 public:
  /// A multiplier below 2 counts as 1.
  int CalculateNewPoints(int newBasePoints, bool applyMultiplier) const override {
    if (!applyMultiplier) return newBasePoints;
    return newBasePoints * (Multiplier < 2 ? 1 : Multiplier);
  }
};

}  // namespace quillmoor
