#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// What gravity asks of the cells along a tile's way. "Above" and "below" follow each cell's links,
/// and a walk along links that comes back on itself answers false.
class FallPaths {
 public:
  /// `walls` is empty on a board without any.
  explicit FallPaths(Ref<WallPiecesManager> walls) : _walls(walls) {}

  static bool IsPieceBlockingFall(Ref<Match3BoardPiece> piece);
  /// Whether a tile may slide into the cell from the side.
  static bool IsValidPieceToMoveTileTo(Ref<Match3BoardPiece> piece);
  /// Whether a spawner feeds the cell from straight above.
  static bool BoardPieceWillBeFilledVertically(Ref<Match3BoardPiece> piece);
  /// Whether a tile above the cell is free to fall into it.
  bool HasTilesReadyToFallVertically(Ref<Match3BoardPiece> piece) const;

  /// False when a wall separates the cell from its bottom link.
  bool CanTileFallBottomThroughBoardSeam(Ref<Match3BoardPiece> piece) const;
  /// Whether a wall anywhere above the cell holds back what would fall into it.
  bool WillTopWallHoldFallingTiles(Ref<Match3BoardPiece> piece) const;
  /// Whether the walls leave a way round through one of the two cells' common neighbours.
  bool CanFallDiagonallyThroughWallPiece(Ref<Match3BoardPiece> from,
                                         Ref<Match3BoardPiece> diagonal) const;

 private:
  bool HasWalls() const;
  bool IsWallBetween(BoardCoord a, BoardCoord b) const;

  Ref<WallPiecesManager> _walls;
};

}  // namespace quillmoor
