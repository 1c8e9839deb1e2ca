/*
 * Walks the rectangle row by row to collect its pieces. Each position is checked before Item,
 * which throws off the board, and an end before its origin gives an empty list.
 */
#include "game/match3/board/CellRange.h"

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

PieceList CellRange::PiecesOn(const GameBoard& board) const {
  PieceList pieces;
  for (int row = rangeOriginRow; row <= rangeEndRow; ++row) {
    for (int column = rangeOriginCol; column <= rangeEndCol; ++column) {
      if (!board.IsValidPos(row, column)) continue;
      if (const Ref<Match3BoardPiece> piece = board.Item(row, column)) pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace quillmoor
