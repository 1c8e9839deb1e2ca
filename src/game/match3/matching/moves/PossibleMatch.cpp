/*
 * Two tables indexed by the source enum's numeric value convert move directions; reordering either
 * enum breaks them, and `at` throws beyond the last entry.
 */
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

TileMoveDirection ToTileMoveDirection(DirectionToMoveTile direction) {
  using enum TileMoveDirection;
  return std::array{Count, Top, Right, Bottom, Left}.at(static_cast<int>(direction));
}

DirectionToMoveTile ToDirectionToMoveTile(TileMoveDirection direction) {
  using enum DirectionToMoveTile;
  return std::array{Left, Up, Right, Down, None}.at(static_cast<int>(direction));
}

}  // namespace quillmoor
