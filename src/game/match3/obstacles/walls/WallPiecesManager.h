#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/CellInfo.h"

namespace quillmoor {

class IceBlockerTile;
class Match3Manager;

/// The walls on the seams between a board's cells: which stand, and every way that one is hit.
/// A wall between two cells is kept as the Left wall of the right-hand one or the Top wall of the
/// lower one; Right and Bottom walls block and break like the others.
class WallPiecesManager : public Object {
  ENGINE_TYPE(WallPiecesManager, Object)

 public:
  enum class Direction { RightToLeft, TopToBot, LeftToRight, BotToTop };

  void InitializeManager();
  void DeInitializeManager();
  /// Each cell once, as the board is built.
  void AddCellToInGameWalls(int row, int col, const BoardSeamInfo& seam);

  bool GetIfBoardHasWallPieces() const { return _wallPiecesOnBoard; }
  float GetWallDistanceFromCenter() const { return _wallPiecesDistanceFromCenter; }
  void SaveWallPiecePrefabs(Ref<SceneObject> prefab) { _wallPiecesBoardPrefab = prefab; }
  void SetWallPiecesHitSFX(std::string key) { _wallPiecesHitSFX = std::move(key); }
  const std::map<BoardCoord, BoardSeamInfo>& boardSeamsInfoLookUpDict() const {
    return _boardSeamsInfoLookUpDict;
  }

  /// Whether the cell has walls on every side of `side`; with None, whether it takes part.
  bool DoesWallPieceExist(int row, int col, WallPieces side) const;
  /// The same with a child index: 0 to 3 for Left, Top, Right, Bottom.
  bool DoesWallPieceExist(BoardCoord position, int wallIndex) const;
  bool DoesBoardPieceHaveAnyWallPieces(int row, int col) const {
    return _wallPiecesLookUpDict.contains({row, col});
  }
  bool CheckIfBoardSeamsBlockMatch(BoardCoord start, BoardCoord end, Direction direction) const;

  /// A matched tile at that cell is being destroyed: breaks each wall with a match on both sides.
  void DestroyWallPiece(int row, int col);
  void DirectionDestroyWalls(Ref<Match3BoardPiece> piece, WallPieces side, bool forceDestroy);
  void DirectionDestroyWalls(int row, int col, WallPieces side, bool forceDestroy);
  void BombDestroyWalls(int row, int col);
  void ButterFlyDestroyWalls(int row, int col);
  void ButterFlyLargeDestroyWalls(int row, int col);
  void DestroyAllWallsOnBoard();
  void DecrementInternalWallPiecesAmount();

  bool ShouldDestroyLeftWallPiece(int row, int col) const;
  bool ShouldDestroyTopWallPiece(int row, int col) const;
  bool ShouldDestroyRightWallPiece(int row, int col) const;
  bool ShouldDestroyBottomWallPiece(int row, int col) const;

 private:
  struct Seam {
    int row, col;
    WallPieces side;
  };

  static int IndexOf(WallPieces side);
  void AddActualWallPieceIndexToCell(int row, int col, WallPieces side);
  void DestroyWallPieceFinal(int row, int col, WallPieces side, bool forceDestroy);
  void BreakAll(int row, int col, std::initializer_list<Seam> seams);
  void HandleOnIceBlockerTileHit(Ref<IceBlockerTile> ice);
  bool ShouldWallPieceDestroyCheckList(int row, int col) const;
  bool CheckLastMatches(int row, int col) const;
  bool IsOnBoard(int row, int col) const;
  Ref<Match3Manager> Manager() const;
  Ref<Match3BoardPiece> PieceAt(int row, int col) const;
  void PlayHitSound() const;

  std::map<BoardCoord, int> _wallPiecesLookUpDict;
  std::map<BoardCoord, BoardSeamInfo> _boardSeamsInfoLookUpDict;
  int _numOfWallPiecesOnBoard = 0;
  bool _wallPiecesOnBoard = false;
  float _wallPiecesDistanceFromCenter = 0;
  Ref<SceneObject> _wallPiecesBoardPrefab;
  std::string _wallPiecesHitSFX;
  Ref<Match3Manager> _match3Manager;
};

}  // namespace quillmoor
