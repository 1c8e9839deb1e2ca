#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/CellInfo.h"

namespace quillmoor {

class Match3BoardPiece;

/// The walls between the cells of a board.
class WallPiecesManager : public Object {
  ENGINE_TYPE(WallPiecesManager, Object)

 public:
  void InitializeManager() { NotBuiltYet("obstacles"); }
  void DeInitializeManager() { NotBuiltYet("obstacles"); }
  void AddCellToInGameWalls(int row, int col, const BoardSeamInfo& seam) {
    NotBuiltYet("obstacles");
  }
  bool GetIfBoardHasWallPieces() const {
    NotBuiltYet("obstacles");
    return false;
  }
  bool DoesWallPieceExist(int row, int col, WallPieces side) const {
    NotBuiltYet("obstacles");
    return false;
  }
  bool DoesWallPieceExist(BoardCoord position, int side) const {
    NotBuiltYet("obstacles");
    return false;
  }
  void DestroyWallPiece(int row, int col) { NotBuiltYet("obstacles"); }
  void DirectionDestroyWalls(Ref<Match3BoardPiece> piece, WallPieces side, bool forceDestroy) {
    NotBuiltYet("obstacles");
  }
  void BombDestroyWalls(int row, int col) { NotBuiltYet("obstacles"); }
  void ButterFlyDestroyWalls(int row, int col) { NotBuiltYet("obstacles"); }
  void ButterFlyLargeDestroyWalls(int row, int col) { NotBuiltYet("obstacles"); }
  void DestroyAllWallsOnBoard() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
