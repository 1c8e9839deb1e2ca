#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The world positions of a board's first and last cell.
struct BoardBounds {
  Vec2 topLeftBoundary{};
  Vec2 bottomRightBoundary{};
};

/// The grid of one board. It refers to its pieces without owning them; every walk over it goes row
/// by row from the top left.
class GameBoard : public Component {
  ENGINE_TYPE(GameBoard, Component)

 public:
  static constexpr int MAX_BOARD_COLORS = 7;
  static constexpr int DEFAULT_BOARD_COLORS = 5;

  using PieceAction = Action<Ref<Match3BoardPiece>>;

  int numColumns = 8;
  int numRows = 8;
  BoardBounds boardBounds;  ///< Measured once the board has been shown.
  std::vector<int> disabledRows;
  std::vector<int> disabledCols;

  /// Allocates the grid; its size is fixed from then on.
  void InitComponent();

  /// These throw std::out_of_range outside the grid.
  Ref<Match3BoardPiece> Item(int row, int column) const;
  Ref<Match3BoardPiece> Item(BoardCoord coord) const { return Item(coord.row, coord.col); }
  void SetItem(int row, int column, Ref<Match3BoardPiece> piece);
  void SetItem(BoardCoord coord, Ref<Match3BoardPiece> piece);
  BoardCoord GetBoardPosition(int row, int column) const;

  /// These answer nothing outside the grid.
  Ref<Match3BoardPiece> FindPiece(BoardCoord coord) const;
  Ref<AbstractTile> FindTile(BoardCoord coord) const;

  bool IsValidPos(int row, int col) const;
  bool IsValidPos(BoardCoord coord) const { return IsValidPos(coord.row, coord.col); }
  bool IsValidPos(float row, float col) const;

  /// Every cell, row by row from the top left, null where there is no piece; empty before
  /// `InitComponent`.
  const PieceList& Cells() const { return _grid; }
  TileList GetAllTilesInBoard() const;
  TileList GetAllTilesOfColorInBoard(int color) const;
  void GetAllTilesOfTypeInBoard(int type, TileList& list) const;
  void GetAllTilesOfTypeInBoard(int type, int groupIndex, TileList& list) const;
  PieceList GetPiecesInRow(int row) const;
  PieceList GetPiecesInColumn(int column) const;
  PieceList GetAllPiecesInBoard() const;
  void GetAllPiecesInBoard(PieceList& list) const;
  bool BoardHasNormalGravity() const;

  /// Unlike the queries, these also visit cells that have no piece.
  void ApplyActionToAll(const PieceAction& action) const;
  void ApplyActionToRow(int rowIdx, const PieceAction& action) const;
  void ApplyActionToColumn(int columnIdx, const PieceAction& action) const;
  /// Stops after the first cell for which `predicate` is false.
  void ApplyCancellableActionToAll(
      const std::function<bool(Ref<Match3BoardPiece>)>& predicate) const;

  /// Exchanges two tiles between their pieces, without moving them on the screen.
  void SwitchTiles(Ref<AbstractTile> src, Ref<AbstractTile> dst);

  /// Take a line out of play or put it back. They answer whether it has any piece.
  bool CompactRow(int index);
  bool ExpandRow(int index);
  bool CompactColumn(int index);
  bool ExpandColumn(int index);

  void FindBoardBounds();
  /// Marks the outermost cell of every row and column as a border piece.
  void MarkBoardBounds();

  /// The tile colours, a line for each row.
  std::string ToString() const;

 private:
  void HandleOnShowBoard(float delayedTime, float durationTime);
  std::size_t IndexOf(int row, int column) const;

  PieceList _grid;
};

}  // namespace quillmoor
