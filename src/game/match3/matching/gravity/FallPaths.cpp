/*
 * Answers gravity's questions by walking from cell to cell through their links and by looking up
 * walls on the edges between them. The walks are bounded by the number of cells, so a loop of
 * links or portals ends with false. Nothing is changed on the board, and without walls the wall
 * checks answer as if every edge were open.
 */
#include "game/match3/matching/gravity/FallPaths.h"

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

/// A walk with more steps than the board has cells is going round in a circle.
int LongestWalk(Ref<Match3BoardPiece> piece) {
  return piece->Board->numRows * piece->Board->numColumns;
}

// A tunnel cell lets the walk pass even though it would block a tile's fall.
bool EndsWalk(Ref<Match3BoardPiece> piece) {
  return !piece || (FallPaths::IsPieceBlockingFall(piece) && !piece->isTunnelPiece);
}

}  // namespace

bool FallPaths::IsPieceBlockingFall(Ref<Match3BoardPiece> piece) {
  return !piece || piece->IsEmpty() || piece->IsBlocked();
}

bool FallPaths::IsValidPieceToMoveTileTo(Ref<Match3BoardPiece> piece) {
  return !IsPieceBlockingFall(piece) && !piece->IsTileSpawner() && piece->allowTileFalling;
}

bool FallPaths::BoardPieceWillBeFilledVertically(Ref<Match3BoardPiece> piece) {
  // The step limit is read from the cell's board, so the starting cell must not be null.
  for (int steps = LongestWalk(piece); steps > 0 && !EndsWalk(piece); --steps) {
    // Asked before the wall check, so a spawner counts even with a wall on its own top edge.
    if (piece->IsTileSpawner()) return true;
    if (!piece->AllowWallTileFallingDown()) return false;
    const auto portal = piece->portalBehavior;
    // An entry with a partner sends the walk on to the partner's cell instead of the one above.
    const bool isFedByPortal = portal && !portal->isExitFromBoard && portal->connectedTo;
    piece = isFedByPortal ? portal->connectedTo->BoardPiece : piece->TopLink();
  }
  return false;
}

bool FallPaths::HasTilesReadyToFallVertically(Ref<Match3BoardPiece> piece) const {
  for (int steps = LongestWalk(piece); steps > 0; --steps) {
    const auto above = piece->TopLink();
    // A cell with another gravity is a neighbour above, but its tiles go elsewhere.
    if (EndsWalk(above) || above->BottomLink() != piece) return false;
    // The links agree by now, so the edge tested here is the one between `above` and `piece`.
    if (!CanTileFallBottomThroughBoardSeam(above)) return false;
    const auto tile = above->Tile();
    // An empty cell, or a tile that gravity does not affect, does not end the walk; the next cell
    // up is tried.
    if (tile && tile->gravity && tile->gravity->AffectedByGravity()) return true;
    piece = above;
  }
  return false;
}

bool FallPaths::HasWalls() const { return _walls && _walls->GetIfBoardHasWallPieces(); }

// Takes two neighbours that share a row or a column, in either order, and needs `HasWalls` to be
// true. For (2,3) and (2,4) it asks for the left wall of (2,4); for (2,3) and (3,3), the top wall
// of (3,3).
bool FallPaths::IsWallBetween(BoardCoord a, BoardCoord b) const {
  // A wall belongs to the cell below it or to its right.
  const BoardCoord owner = std::max(a, b);
  return _walls->DoesWallPieceExist(owner.row, owner.col,
                                    a.row == b.row ? WallPieces::Left : WallPieces::Top);
}

bool FallPaths::CanTileFallBottomThroughBoardSeam(Ref<Match3BoardPiece> piece) const {
  const auto below = piece->BottomLink();
  return !HasWalls() || !below || !IsWallBetween(piece->BoardPosition, below->BoardPosition);
}

// Follows top links only, through blocked cells too and without regard to portals. It starts with
// the cell's own top edge.
bool FallPaths::WillTopWallHoldFallingTiles(Ref<Match3BoardPiece> piece) const {
  if (!HasWalls()) return false;
  for (int steps = LongestWalk(piece); steps > 0 && piece; --steps) {
    if (!piece->AllowWallTileFallingDown()) return true;
    piece = piece->TopLink();
  }
  return false;
}

bool FallPaths::CanFallDiagonallyThroughWallPiece(Ref<Match3BoardPiece> from,
                                                  Ref<Match3BoardPiece> diagonal) const {
  if (!HasWalls()) return true;
  const BoardCoord start = from->BoardPosition;
  const BoardCoord end = diagonal->BoardPosition;
  // One way round has two edges, and both must be open. From (2,3) to (3,4) the corners tried are
  // (2,4) and (3,3).
  const auto isOpenThrough = [&](BoardCoord corner) {
    return !IsWallBetween(start, corner) && !IsWallBetween(corner, end);
  };
  return isOpenThrough({start.row, end.col}) || isOpenThrough({end.row, start.col});
}

}  // namespace quillmoor
