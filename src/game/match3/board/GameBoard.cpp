/*
 * Stores a board's pieces in one row-major vector and builds its lookups, listings and line
 * operations on it. InitComponent must size the vector before pieces are placed, and placing a
 * piece also tells it its board and position. Item throws for a cell off the board, while
 * FindPiece and FindTile answer null. Rows and columns can be switched off and on again; the two
 * lists of disabled lines decide what happens where they cross.
 */
#include "game/match3/board/GameBoard.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

void MoveSpawner(Ref<Match3BoardPiece> from, Ref<Match3BoardPiece> to) {
  // Empty when either piece is missing, so at the edge of the board the spawner stays where it is.
  const auto spawner = from && to ? from->GetComponent<TileSpawnerBehavior>() : nullptr;
  if (!spawner) return;
  // Copied before it is destroyed, since the copy reads from the old behaviour.
  spawner->CopyTo(to);
  spawner->DestroyBehavior();
}

/// Marks the first piece of a line that is not a hole.
void MarkFirstAsBorder(auto begin, auto end) {
  // Reverse iterators work as well, which gives the last piece of a line. A line of holes marks
  // nothing.
  const auto first = std::find_if(begin, end, [](auto piece) { return !piece->IsEmpty(); });
  if (first != end) (*first)->SetIsBorderPiece(true);
}

bool Contains(const std::vector<int>& lines, int line) { return std::ranges::count(lines, line); }

}  // namespace

ENGINE_DESCRIBE(GameBoard) { ENGINE_FIELDS(numColumns, numRows); }

void GameBoard::InitComponent() {
  // Negative sizes count as 0, and assigning drops any pieces from an earlier call.
  _grid.assign(static_cast<std::size_t>(std::max(numRows, 0)) * std::max(numColumns, 0), nullptr);
  Match3Logic::OnShowBoard.Add(this, &GameBoard::HandleOnShowBoard);
}

std::size_t GameBoard::IndexOf(int row, int column) const {
  // Without this check a column past the end would land in the next row: with 9 columns, (0,9)
  // would give index 9, which is cell (1,0).
  if (!IsValidPos(row, column)) {
    throw std::out_of_range(fmt::format("The board has no cell ({},{})", row, column));
  }
  // With 9 columns, cell (2,3) is 2 * 9 + 3 = 21.
  return row * numColumns + column;
}

Ref<Match3BoardPiece> GameBoard::Item(int row, int column) const {
  return _grid.at(IndexOf(row, column));
}

void GameBoard::SetItem(int row, int column, Ref<Match3BoardPiece> piece) {
  _grid.at(IndexOf(row, column)) = piece;
  // Emptying a cell leaves the old piece untouched; it keeps its Board and position.
  if (!piece) return;
  piece->Board = this;
  piece->SetBoardPosition(row, column);
}

void GameBoard::SetItem(BoardCoord coord, Ref<Match3BoardPiece> piece) {
  SetItem(coord.row, coord.col, piece);
}

BoardCoord GameBoard::GetBoardPosition(int row, int column) const {
  // The cell must hold a piece, as the result of Item is used unchecked.
  return Item(row, column)->BoardPosition;
}

Ref<Match3BoardPiece> GameBoard::FindPiece(BoardCoord coord) const {
  // The size fields can be set before the grid is allocated, so a valid position alone does not
  // prove there is a cell to read.
  return IsValidPos(coord) && !_grid.empty() ? Item(coord) : nullptr;
}

Ref<AbstractTile> GameBoard::FindTile(BoardCoord coord) const {
  const auto piece = FindPiece(coord);
  return piece ? piece->Tile() : nullptr;
}

bool GameBoard::IsValidPos(int row, int col) const {
  return BoardCoord{row, col}.IsValid(numColumns, numRows);
}

bool GameBoard::IsValidPos(float row, float col) const {
  return IsValidPos(TruncateToInt(row), TruncateToInt(col));
}

TileList GameBoard::GetAllTilesInBoard() const {
  TileList tiles;
  for (const auto& piece : _grid) {
    if (piece && piece->Tile()) tiles.push_back(piece->Tile());
  }
  return tiles;
}

TileList GameBoard::GetAllTilesOfColorInBoard(int color) const {
  TileList tiles = GetAllTilesInBoard();
  std::erase_if(tiles, [=](auto tile) { return tile->tileColor != color; });
  return tiles;
}

void GameBoard::GetAllTilesOfTypeInBoard(int type, TileList& list) const {
  // Matches are appended; whatever the caller's list already holds is kept.
  for (const auto& tile : GetAllTilesInBoard()) {
    if (tile->tileType == type) list.push_back(tile);
  }
}

void GameBoard::GetAllTilesOfTypeInBoard(int type, int groupIndex, TileList& list) const {
  for (const auto& tile : GetAllTilesInBoard()) {
    if (tile->tileType == type && tile->groupIndex == groupIndex) list.push_back(tile);
  }
}

PieceList GameBoard::GetPiecesInRow(int row) const {
  PieceList pieces;
  for (int column = 0; column < numColumns; ++column) {
    if (const auto piece = FindPiece({row, column})) pieces.push_back(piece);
  }
  return pieces;
}

PieceList GameBoard::GetPiecesInColumn(int column) const {
  PieceList pieces;
  for (int row = 0; row < numRows; ++row) {
    if (const auto piece = FindPiece({row, column})) pieces.push_back(piece);
  }
  return pieces;
}

PieceList GameBoard::GetAllPiecesInBoard() const {
  PieceList pieces;
  GetAllPiecesInBoard(pieces);
  return pieces;
}

void GameBoard::GetAllPiecesInBoard(PieceList& list) const {
  for (const auto& piece : _grid) {
    if (piece) list.push_back(piece);
  }
}

bool GameBoard::BoardHasNormalGravity() const {
  // Empty cells do not count against it, so a board without pieces has normal gravity.
  return std::ranges::all_of(_grid, [](auto piece) {
    return !piece || piece->gravityDirection == TileGravityDirection::Bottom;
  });
}

void GameBoard::ApplyActionToAll(const PieceAction& action) const {
  for (int row = 0; row < numRows; ++row) ApplyActionToRow(row, action);
}

void GameBoard::ApplyActionToRow(int rowIdx, const PieceAction& action) const {
  // An empty action ends the loop at once. Unlike the listings, this also passes null for cells
  // without a piece, so the action must expect it.
  for (int column = 0; action && column < numColumns; ++column) action(Item(rowIdx, column));
}

void GameBoard::ApplyActionToColumn(int columnIdx, const PieceAction& action) const {
  for (int row = 0; action && row < numRows; ++row) action(Item(row, columnIdx));
}

void GameBoard::ApplyCancellableActionToAll(
    const std::function<bool(Ref<Match3BoardPiece>)>& predicate) const {
  for (const auto& piece : _grid) {
    // The first false ends the walk. The predicate is also handed null for empty cells.
    if (!predicate || !predicate(piece)) return;
  }
}

void GameBoard::SwitchTiles(Ref<AbstractTile> src, Ref<AbstractTile> dst) {
  // Read before the first SetTile, because placing dst elsewhere may change the piece it reports.
  // Both tiles must be on a piece at the start.
  const auto destination = dst->BoardPiece();
  src->BoardPiece()->SetTile(dst);
  destination->SetTile(src);
}

bool GameBoard::CompactRow(int index) {
  const PieceList pieces = GetPiecesInRow(index);
  if (pieces.empty()) return false;
  for (const auto& piece : pieces) {
    // A cell in a disabled column is already off, so neither it nor its spawner is touched again.
    if (Contains(disabledCols, piece->BoardPosition.col)) continue;
    // The spawner moves to the cell its tile would fall to before its own cell is disabled, so the
    // column keeps being fed.
    MoveSpawner(piece, piece->Bottom());
    piece->DisableBoardPiece(true);
  }
  disabledRows.push_back(index);
  return true;
}

bool GameBoard::ExpandRow(int index) {
  const PieceList pieces = GetPiecesInRow(index);
  for (const auto& piece : pieces) {
    // The crossing cell stays off while its column is. With row 2 and column 3 disabled,
    // ExpandRow(2) leaves (2,3) off; ExpandColumn(3) then enables it, because row 2 is no longer
    // listed.
    if (Contains(disabledCols, piece->BoardPosition.col)) continue;
    // Takes the spawner back from the cell below, the reverse of CompactRow.
    MoveSpawner(piece->Bottom(), piece);
    piece->ReEnableBoardPiece();
  }
  std::erase(disabledRows, index);
  // Tells whether the row has pieces, not whether it was disabled before.
  return !pieces.empty();
}

bool GameBoard::CompactColumn(int index) {
  const PieceList pieces = GetPiecesInColumn(index);
  if (pieces.empty()) return false;
  for (const auto& piece : pieces) {
    // Columns move no spawners, unlike rows; a cell already off through its row is left alone.
    if (!Contains(disabledRows, piece->BoardPosition.row)) piece->DisableBoardPiece(true);
  }
  disabledCols.push_back(index);
  return true;
}

bool GameBoard::ExpandColumn(int index) {
  const PieceList pieces = GetPiecesInColumn(index);
  for (const auto& piece : pieces) {
    if (!Contains(disabledRows, piece->BoardPosition.row)) piece->ReEnableBoardPiece();
  }
  std::erase(disabledCols, index);
  return !pieces.empty();
}

void GameBoard::HandleOnShowBoard(float delayedTime, float durationTime) {
  // The event is shared by all boards. One that is not in play ignores it and stays subscribed for
  // its own turn.
  if (Match3Manager::Instance()->gameBoard().Get() != this) return;
  Match3Logic::OnShowBoard.RemoveAll(this);
  // The corners are measured only after the show has ended: a delay of 0.5 and a duration of 1
  // wait 1.5.
  tween::DelayedCall(this, delayedTime + durationTime, [this] { FindBoardBounds(); });
}

void GameBoard::FindBoardBounds() {
  // The first and last cells are the top left and bottom right corners. If either has no piece,
  // the bounds keep their previous value.
  if (_grid.empty() || !_grid.front() || !_grid.back()) return;
  boardBounds = {_grid.front()->transform->Position(), _grid.back()->transform->Position()};
}

void GameBoard::MarkBoardBounds() {
  for (int row = 0; row < numRows; ++row) {
    PieceList pieces = GetPiecesInRow(row);
    MarkFirstAsBorder(pieces.begin(), pieces.end());
    // Only the right half is searched from the right: with 9 columns, 9 / 2 is 4, so columns 4 to
    // 8 remain. The list is a copy, so the grid is not affected.
    std::erase_if(pieces, [&](auto piece) { return piece->BoardPosition.col < numColumns / 2; });
    MarkFirstAsBorder(pieces.rbegin(), pieces.rend());
  }
  for (int column = 0; column < numColumns; ++column) {
    const PieceList pieces = GetPiecesInColumn(column);
    // Splits the column: with 9 rows, rows 0 to 4 are searched from the top and rows 5 to 8 from
    // the bottom. With no piece below the split, this is the end and the second search covers
    // nothing.
    const auto lowerHalf = std::ranges::find_if(
        pieces, [&](auto piece) { return piece->BoardPosition.row > numRows / 2; });
    MarkFirstAsBorder(pieces.begin(), lowerHalf);
    MarkFirstAsBorder(pieces.rbegin(), std::make_reverse_iterator(lowerHalf));
  }
}

std::string GameBoard::ToString() const {
  std::string picture;
  for (int row = 0; row < numRows; ++row) {
    for (int column = 0; column < numColumns; ++column) {
      const auto tile = FindTile({row, column});
      // One character per cell keeps the columns aligned, so colour 12 shows as 1; a cell without
      // a tile shows 0.
      picture += std::to_string(tile ? tile->tileColor : 0).substr(0, 1) + "   ";
    }
    picture += '\n';
  }
  return picture;
}

}  // namespace quillmoor
