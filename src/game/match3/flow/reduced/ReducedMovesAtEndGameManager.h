#pragma once

#include "game/match3/flow/reduced/ReducedMovesAtEndGameConfig.h"

namespace quillmoor {

class LoseMoves;

/// Makes the last levels of the main map start with fewer moves, so that they last until more come.
class ReducedMovesAtEndGameManager : public Object {
 public:
  ReducedMovesAtEndGameManager(Shared<ReducedMovesAtEndGameConfig> config,
                               Shared<ABTestService> abTestService);

  /// Not counting the next one.
  static int GetLevelsLeftToBeat();
  int GetLevelCountWhichActivatesReducedMoves() const;
  Shared<LevelRangeFromEndConfig> GetLevelRangeFromEndConfig() const;
  bool IsLevelWithinRangeOfMoveReduction() const;
  /// Always leaves a move.
  void AssignMoveReductionToLoseMoves(const LevelInfo& levelInfo, LoseMoves& loseMoves) const;
  void ApplyABTestVariants();
  void Cleanup() { _levelInfo = nullptr; }

 private:
  void HandleOnLoseMovesAdded(Ref<LoseMoves> loseMoves);

  Shared<ReducedMovesAtEndGameConfig> _config;
  Shared<ABTestService> _abTestService;
  Shared<LevelInfo> _levelInfo;  ///< From its loading until its limit has been made.
};

}  // namespace quillmoor
