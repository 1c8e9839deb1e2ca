#include "game/match3/matching/MatchesFinder.h"

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

constexpr int kShortestRun = 3;

bool SharesATile(const Match& first, const Match& second) {
  return std::ranges::any_of(second, [&](auto tile) { return first.IsTilePartOfMatch(tile); });
}

void AddMissingTiles(Match& match, const TileList& tiles) {
  for (const auto& tile : tiles) {
    if (!match.IsTilePartOfMatch(tile)) match.AddTileToMatch(tile);
  }
}

}  // namespace

bool MatchesFinder::FindMatches(bool resolveInitializationMatches) {
  _resolveInitializationMatches = resolveInitializationMatches;
  lastFoundMatches->ResetMatch();
  for (const auto& match : std::exchange(lastFoundAllMatchesCollection, {})) {
    for (const auto& tile : *match) {
      if (tile) tile->ResetTileToCachedSettings();
    }
  }

  const auto board = Match3Manager::Instance()->gameBoard();
  if (!board) return false;
  // Most searches, one for each frame while the board settles, find nothing: a look at the colours
  // alone says so, and the search itself runs only where a square or a run may stand.
  if (!MayHoldAMatch(*board)) return false;

  // Squares go first, so that a run through one overwrites its marks and not the other way round.
  for (int row = 0; row + 1 < board->numRows; ++row) {
    for (int col = 0; col + 1 < board->numColumns; ++col) FindSquare(*board, {row, col});
  }
  for (int col = 0; col < board->numColumns; ++col) FindRuns(*board, {0, col}, {1, 0});
  for (int row = 0; row < board->numRows; ++row) FindRuns(*board, {row, 0}, {0, 1});
  MergeSeparatedMatches();
  if (!lastFoundMatches->ValidMatch()) return false;

  OnBoardMatchesFound(this);
  for (const auto& match : lastFoundAllMatchesCollection) {
    const auto copy = MakeShared<Match>(match->GetMatch());
    for (const auto& tile : *copy) tile->AddMatch(copy);
  }
  return true;
}

bool MatchesFinder::MayHoldAMatch(const GameBoard& board) {
  const PieceList& pieces = board.Cells();
  const int rows = board.numRows;
  const int columns = board.numColumns;
  if (std::ssize(pieces) != rows * columns) {
    for (const auto& tile : board.GetAllTilesInBoard()) tile->ResetMatchCountDirections();
    return true;
  }

  // What the search asks of each cell's tile, read once. A colour of 0 is a cell whose tile takes
  // part in no match: `IsMatchWith` holds between two tiles exactly when both have the same
  // colour here.
  _cells.assign(pieces.size(), {});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i]) continue;
    Cell& cell = _cells[i];
    cell.hasPiece = true;
    const auto tile = pieces[i]->Tile();
    if (!tile) continue;
    tile->ResetMatchCountDirections();
    cell.colour = tile->IsMatchWith(tile) ? tile->tileColor : 0;
    cell.squares = tile->canBeSquareMatched;
    cell.startsSquares = tile->canHaveColor;
  }

  // A square: four tiles of one colour that may all be square matched, the first of them coloured.
  const auto at = [&](int row, int column) -> const Cell& {
    return _cells[row * columns + column];
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const Cell& first = at(row, column);
      if (!first.colour || !first.startsSquares || !first.squares) continue;
      const Cell* others[] = {&at(row, column + 1), &at(row + 1, column), &at(row + 1, column + 1)};
      if (std::ranges::all_of(others, [&](const Cell* other) {
            return other->colour == first.colour && other->squares;
          })) {
        return true;
      }
    }
  }

  // A run of three: three cells of one colour, one after another once cells without a piece are
  // passed over, as the search passes over them.
  const auto holdsARun = [&](int count, auto cellAt) {
    int colour = 0;
    int length = 0;
    for (int i = 0; i < count; ++i) {
      const Cell& cell = cellAt(i);
      if (!cell.hasPiece) continue;
      length = cell.colour && cell.colour == colour ? length + 1 : 1;
      colour = cell.colour;
      if (colour && length >= kShortestRun) return true;
    }
    return false;
  };
  for (int column = 0; column < columns; ++column) {
    if (holdsARun(rows, [&](int row) -> const Cell& { return at(row, column); })) return true;
  }
  for (int row = 0; row < rows; ++row) {
    if (holdsARun(columns, [&](int column) -> const Cell& { return at(row, column); })) return true;
  }
  return false;
}

void MatchesFinder::FindSquare(const GameBoard& board, BoardCoord topLeft) {
  const auto first = board.FindTile(topLeft);
  if (!first || !first->canHaveColor) return;

  constexpr BoardCoord kCorners[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const BoardCoord corner : kCorners) {
    const auto tile = board.FindTile(topLeft + corner);
    if (!first->IsMatchWith(tile) || !tile->canBeSquareMatched) return;
  }

  TileList square;
  for (const BoardCoord corner : kCorners) square.push_back(board.FindTile(topLeft + corner));
  RemoveTilesToIgnoreFromMatch(square);
  for (std::size_t i = 0; i < square.size(); ++i) {
    MatchCount& count = square[i]->matchCount;
    (kCorners[i].col == 0 ? count.right : count.left) = 1;
    (kCorners[i].row == 0 ? count.bottom : count.top) = 1;
  }
  Collect(square);
}

void MatchesFinder::FindRuns(const GameBoard& board, BoardCoord start, BoardCoord step) {
  const bool vertical = step.row != 0;
  TileList run;
  for (BoardCoord at = start; board.IsValidPos(at); at.OffsetBy(step)) {
    const auto piece = board.Item(at);
    if (!piece) continue;
    const auto tile = piece->Tile();
    if (!run.empty() && !run.front()->IsMatchWith(tile)) CloseRun(run, vertical);
    if (tile && tile->CanBeMatched()) run.push_back(tile);
  }
  CloseRun(run, vertical);
}

void MatchesFinder::CloseRun(TileList& run, bool vertical) {
  if (std::ssize(run) >= kShortestRun) {
    RemoveTilesToIgnoreFromMatch(run);
    const int length = static_cast<int>(run.size());
    for (int i = 0; i < length; ++i) {
      MatchCount& count = run[i]->matchCount;
      (vertical ? count.top : count.left) = i;
      (vertical ? count.bottom : count.right) = length - 1 - i;
    }
    Collect(run);
  }
  run.clear();
}

void MatchesFinder::RemoveTilesToIgnoreFromMatch(TileList& tiles) const {
  std::erase_if(
      tiles, [this](auto tile) { return std::ranges::count(tilesToIgnoreDuringMatch, tile) > 0; });
}

void MatchesFinder::Collect(const TileList& tiles) {
  if (tiles.empty()) return;
  for (const auto& tile : tiles) {
    if (!_resolveInitializationMatches) LockTile(tile);
    for (const auto& other : tiles) {
      if (std::ranges::find(*tile->matchedWithTiles, other) == tile->matchedWithTiles->end())
        tile->matchedWithTiles->push_back(other);
    }
  }
  AddMissingTiles(*lastFoundMatches, tiles);
  lastFoundAllMatchesCollection.push_back(MakeShared<Match>(tiles));
}

// Every pair is tested against the collection as it grows: tiles that a match took in are seen by
// its later tests, so chains collapse into the first match. A match that has already absorbed
// another is not itself absorbed, so two matches that meet a third may both stay, overlapping.
void MatchesFinder::MergeSeparatedMatches() {
  const auto& matches = lastFoundAllMatchesCollection;
  std::vector<Shared<Match>> absorbers;
  std::vector<Shared<Match>> absorbed;
  for (const auto& absorber : matches) {
    for (const auto& other : matches) {
      if (other == absorber || !SharesATile(*absorber, *other)) continue;
      AddMissingTiles(*absorber, other->GetMatch());
      if (std::ranges::count(absorbers, other)) continue;
      absorbers.push_back(absorber);
      absorbed.push_back(other);
    }
  }
  for (const auto& absorber : absorbers) {
    for (const auto& tile : *absorber) tile->matchedWithTiles = absorber->SharedTiles();
  }
  std::erase_if(lastFoundAllMatchesCollection, [&](const Shared<Match>& match) {
    return std::ranges::count(absorbed, match) > 0;
  });
}

void MatchesFinder::EnsureWinConditionMatchesAreObserved(BoardCoord coord) {
  for (const auto& match : lastFoundAllMatchesCollection) {
    match->AddWinConditionBoardCoordsToMatch(coord);
  }
}

void MatchesFinder::LockTile(Ref<AbstractTile> tile) {
  if (!tile) return;
  tile->SetIsMatched(true);
  tile->SetCantBeTarget(true);
  tile->canBeClearedByTriggerTiles = false;
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
}

void MatchesFinder::PrintMatchesOnDebug() const {
  if (!lastFoundMatches->ValidMatch()) return;
  Log::Error(" ||| ----- ----- Matches ----- ----- |||");
  Log::Error("lastFoundMatches count: {}", lastFoundMatches->NumberOfTilesWithinMatch());
  Log::Error("lastFoundAllMatchesCollection count: {}", lastFoundAllMatchesCollection.size());
  for (const auto& match : lastFoundAllMatchesCollection) {
    Log::Error("match count: {}", match->NumberOfTilesWithinMatch());
  }
}

}  // namespace quillmoor
