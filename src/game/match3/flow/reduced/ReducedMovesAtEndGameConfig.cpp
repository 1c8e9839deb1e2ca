/*
 * Stores the move reductions by difficulty category and describes the config types field by field
 * to the engine's reflection.
 */
#include "game/match3/flow/reduced/ReducedMovesAtEndGameConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ReducedMovesAtEndGameTable) { ENGINE_FIELDS(_interalDifficultyToMoveReduction); }
ENGINE_DESCRIBE(LevelRangeFromEndConfig) {
  ENGINE_FIELDS(numberOfLevelsFromEndForActivationFrom, numberOfLevelsFromEndForActivationTo,
                ReducedMovesAtEndGameTable);
}
ENGINE_DESCRIBE(ReducedMovesAtEndGameConfig) { ENGINE_FIELDS(levelRangeFromEndConfigs); }

int ReducedMovesAtEndGameTable::GetReducedMoveCount(InternalDifficultyCategory category) const {
  return HasInternalDifficultyCategoryDefined(category)
             ? _interalDifficultyToMoveReduction.at(category)
             : 0;
}

// The check keeps `operator[]` from inserting an entry: a category that the table lacks stays
// absent and goes on reading as 0 in `GetReducedMoveCount`.
void ReducedMovesAtEndGameTable::UpdateValue(InternalDifficultyCategory category, int value) {
  if (HasInternalDifficultyCategoryDefined(category))
    _interalDifficultyToMoveReduction[category] = value;
}

}  // namespace quillmoor
