/*
 * Turns the board of the current Match3Manager into text and checks it cell by cell. Rows gives
 * each cell a letter through LetterOf, while FindFaults asks FaultOf about each enabled cell and
 * adds a line for a locked phase. Both read the manager's instance unchecked, so a level must be
 * running.
 */
#include "apps/shared/level/BoardInspector.h"

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/turns/MovesController.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace apps {

using namespace engine;
using namespace quillmoor;

namespace {

char LetterOf(Ref<Match3BoardPiece> cell) {
  constexpr std::string_view kByColor = "Xrgcyopb";
  constexpr std::string_view kByType = ".BC-|FT";
  // A missing cell and an empty one read alike, as a hole; '_' is kept for a real cell without a
  // tile.
  if (!cell || cell->IsEmpty()) return '#';
  const Ref<AbstractTile> tile = cell->Tile();
  if (!tile) return '_';
  const bool isPlain = tile->tileType == TileTypeAsset::NORMAL;
  const std::string_view letters = isPlain ? kByColor : kByType;
  // Plain tiles are looked up by colour and others by type: colour 1 gives 'r', colour 0 gives
  // 'X'. A value past the end of its string gives 'X' too.
  const std::size_t index = isPlain ? tile->tileColor : tile->tileType;
  return index < letters.size() ? letters[index] : 'X';
}

bool CouldBeFed(Ref<Match3BoardPiece> cell) {
  if (cell->IsEmpty() || cell->IsBlocked() || cell->IsCovered() || !cell->allowTileFalling ||
      !cell->AllowWallTileFallingDown())
    return false;
  // A spawner needs no neighbour to be fed, so the cell above is not looked at.
  if (cell->IsTileSpawner()) return true;
  const Ref<Match3BoardPiece> above = cell->TopLink();
  // The links must agree both ways: a cell above whose own bottom link leads elsewhere does not
  // drop its tile here.
  if (!above || above->BottomLink() != cell || above->IsCovered() || above->portalBehavior)
    return false;
  const Ref<AbstractTile> tile = above->Tile();
  return tile && tile->gravity && tile->gravity->AffectedByGravity() && above->allowTileFalling;
}

// Gives the first fault found, or an empty text, so a cell is reported at most once.
std::string_view FaultOf(Ref<Match3BoardPiece> cell) {
  constexpr float kTolerance = 0.25f;
  if (cell->IsReserved()) return "is still reserved";
  const Ref<AbstractTile> tile = cell->Tile();
  if (!tile) return CouldBeFed(cell) ? "could be fed, but holds no tile" : "";
  // Only plain tiles go through the two checks of place below.
  if (tile->tileType != TileTypeAsset::NORMAL) return "";
  if (tile->BoardPiece() != cell) return "holds a tile of another cell";
  const Vec2 offset = tile->transform->Position() - cell->transform->Position();
  // The distance counts, not each axis: an offset of (0.2, 0.1) is about 0.22 and passes, (0.2,
  // 0.2) is about 0.28 and does not.
  return glm::length(offset) > kTolerance ? "holds a tile that is drawn elsewhere" : "";
}

}  // namespace

std::vector<std::string> BoardInspector::Rows() {
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  std::vector<std::string> rows(board->numRows);
  for (int row = 0; row < board->numRows; ++row) {
    for (int column = 0; column < board->numColumns; ++column)
      rows[row] += LetterOf(board->Item(row, column));
  }
  return rows;
}

std::vector<std::string> BoardInspector::FindFaults() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  std::vector<std::string> faults;
  if (manager->match3TurnDirector->movesController->IsAnyLocked())
    faults.push_back("a phase of the move is still locked");
  for (const Ref<Match3BoardPiece>& cell : manager->gameBoard()->GetAllPiecesInBoard()) {
    const std::string_view fault = cell->isEnabled ? FaultOf(cell) : "";
    if (!fault.empty())
      faults.push_back(
          fmt::format("cell {},{} {}", cell->BoardPosition.row, cell->BoardPosition.col, fault));
  }
  return faults;
}

}  // namespace apps
