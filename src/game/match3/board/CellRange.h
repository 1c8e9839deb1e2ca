#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class GameBoard;

/// A rectangle of cells as documents give it, from its top left corner to its bottom right, both
/// included.
struct CellRange {
  int rangeOriginRow = 0;
  int rangeOriginCol = 0;
  int rangeEndRow = 0;
  int rangeEndCol = 0;

  bool Contains(int row, int column) const {
    return rangeOriginRow <= row && row <= rangeEndRow && rangeOriginCol <= column &&
           column <= rangeEndCol;
  }
  /// The board's pieces in the rectangle, row by row; cells off the board or empty are left out.
  PieceList PiecesOn(const GameBoard& board) const;
};

}  // namespace quillmoor
