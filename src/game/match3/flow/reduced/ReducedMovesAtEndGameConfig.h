#pragma once

#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"

namespace quillmoor {

/// The moves that levels lose, by how hard they were designed to be.
class ReducedMovesAtEndGameTable : public Asset {
  ENGINE_TYPE(ReducedMovesAtEndGameTable, Asset)

 public:
  /// 0 for a category that the table lacks.
  int GetReducedMoveCount(InternalDifficultyCategory category) const;
  bool HasInternalDifficultyCategoryDefined(InternalDifficultyCategory category) const {
    return _interalDifficultyToMoveReduction.contains(category);
  }
  /// The first is only for a category that the table has, the second only for one that it lacks.
  void UpdateValue(InternalDifficultyCategory category, int value);
  void AddValue(InternalDifficultyCategory category, int value) {
    _interalDifficultyToMoveReduction.emplace(category, value);
  }

 private:
  std::map<InternalDifficultyCategory, int> _interalDifficultyToMoveReduction;
};

/// A stretch at the end of the main map.
class LevelRangeFromEndConfig : public Asset {
  ENGINE_TYPE(LevelRangeFromEndConfig, Asset)

 public:
  int numberOfLevelsFromEndForActivationFrom = 0;  ///< Applies with at most so many levels left.
  int numberOfLevelsFromEndForActivationTo = 0;
  Shared<quillmoor::ReducedMovesAtEndGameTable> ReducedMovesAtEndGameTable;
};

class ReducedMovesAtEndGameConfig : public Asset {
  ENGINE_TYPE(ReducedMovesAtEndGameConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/ReducedMovesAtEndGame/ReducedMovesAtEndGameManagerConfig.asset";

  std::vector<Shared<LevelRangeFromEndConfig>> levelRangeFromEndConfigs;  ///< The first one counts.
};

}  // namespace quillmoor
