/*
 * Keeps a bit mask of standing walls per cell and decides which of them a match, an ice hit or a
 * power-up breaks. Cells are added first, then the hit methods pick seams by their own rules and
 * pass them to DestroyWallPieceFinal, which checks the cell, plays the effect and clears the bit.
 * The mask, the wall count and the flag for walls on the board must change together. Matches are
 * judged from the tiles on the neighbouring cells and from the finder's last found matches, so the
 * result depends on when a hit method is called.
 */
#include "game/match3/obstacles/walls/WallPiecesManager.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/obstacles/walls/WallPieceBlockerRenderer.h"
#include "game/match3/obstacles/walls/WallPieceTile.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

// The position in this list is also the child index in WallPieceTile and the order of the places
// in InitializeWalls, so all three must be reordered together.
constexpr std::array kSides{WallPieces::Left, WallPieces::Top, WallPieces::Right,
                            WallPieces::Bottom};

int Bits(WallPieces side) { return static_cast<int>(side); }

}  // namespace

ENGINE_DESCRIBE(WallPiecesManager) {}

// Gives -1 for None or a combination of sides, which DestroyWallPieceFinal treats as nothing to
// break.
int WallPiecesManager::IndexOf(WallPieces side) {
  const auto found = std::ranges::find(kSides, side);
  return found == kSides.end() ? -1 : static_cast<int>(found - kSides.begin());
}

void WallPiecesManager::InitializeManager() {
  _match3Manager = Match3Manager::Current();
  IceBlockerTile::OnIceBlockerTileHit.Add(this, &WallPiecesManager::HandleOnIceBlockerTileHit);
}

void WallPiecesManager::DeInitializeManager() {
  // The event belongs to the tile class and not to one board, so without this it would keep a
  // handler for a manager that is done.
  IceBlockerTile::OnIceBlockerTileHit.RemoveAll(this);
}

void WallPiecesManager::AddCellToInGameWalls(int row, int col, const BoardSeamInfo& seam) {
  // The first call for a cell wins. Without this test a second one would count the same walls
  // again and the count could not get back to zero.
  if (_wallPiecesLookUpDict.contains({row, col})) return;
  _wallPiecesOnBoard = true;
  _boardSeamsInfoLookUpDict[{row, col}] = seam;
  // One distance serves the whole board, so the last cell added sets it.
  _wallPiecesDistanceFromCenter = seam.wallPieceDistanceFromCenter / 100;
  // The entry is made even for a cell without sides, and DoesBoardPieceHaveAnyWallPieces then
  // answers true for it.
  _wallPiecesLookUpDict[{row, col}] = 0;
  for (const WallPieces side : kSides) {
    if (seam.Has(side)) AddActualWallPieceIndexToCell(row, col, side);
  }
}

void WallPiecesManager::AddActualWallPieceIndexToCell(int row, int col, WallPieces side) {
  // Sides share one mask, while the counter goes up once per side: a cell with Left and Top adds
  // 2. The caller must not pass a side that is already set.
  _wallPiecesLookUpDict[{row, col}] |= Bits(side);
  ++_numOfWallPiecesOnBoard;
}

bool WallPiecesManager::DoesWallPieceExist(int row, int col, WallPieces side) const {
  const auto found = _wallPiecesLookUpDict.find({row, col});
  // Comparing with the full mask means that a combination needs all its sides. None has no bits to
  // miss, so it holds for any cell with an entry.
  return found != _wallPiecesLookUpDict.end() && (found->second & Bits(side)) == Bits(side);
}

bool WallPiecesManager::DoesWallPieceExist(BoardCoord position, int wallIndex) const {
  // An index outside 0 to 3 becomes None, so the answer is then just whether the cell has an
  // entry.
  const WallPieces side =
      wallIndex >= 0 && wallIndex < std::ssize(kSides) ? kSides[wallIndex] : WallPieces::None;
  return DoesWallPieceExist(position.row, position.col, side);
}

// The seam is looked up on the cell to its right or below it. LeftToRight from (2,3) to (2,4) asks
// for the Left wall of (2,4); RightToLeft from (2,4) to (2,3) asks for that same wall through
// start. The two cells must be neighbours, since only one seam is tested.
bool WallPiecesManager::CheckIfBoardSeamsBlockMatch(BoardCoord start, BoardCoord end,
                                                    Direction direction) const {
  switch (direction) {
    case Direction::RightToLeft:
      return DoesWallPieceExist(start.row, start.col, WallPieces::Left);
    case Direction::TopToBot:
      return DoesWallPieceExist(end.row, end.col, WallPieces::Top);
    case Direction::LeftToRight:
      return DoesWallPieceExist(end.row, end.col, WallPieces::Left);
    case Direction::BotToTop:
      return DoesWallPieceExist(start.row, start.col, WallPieces::Top);
  }
  return false;
}

Ref<Match3Manager> WallPiecesManager::Manager() const {
  if (_match3Manager) return _match3Manager;
  return Match3Manager::Current();
}

Ref<Match3BoardPiece> WallPiecesManager::PieceAt(int row, int col) const {
  if (!IsOnBoard(row, col)) return nullptr;
  // IsOnBoard has already found the manager, renderer and grid to be present, so this chain needs
  // no tests of its own.
  return Manager()->BoardRenderer()->gameBoard()->Item(row, col);
}

// Also false when there is no manager, renderer or grid yet, so callers need no separate test for
// that.
bool WallPiecesManager::IsOnBoard(int row, int col) const {
  const auto manager = Manager();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  const auto board = renderer ? renderer->gameBoard() : nullptr;
  return board && row >= 0 && col >= 0 && row < board->numRows && col < board->numColumns;
}

void WallPiecesManager::PlayHitSound() const {
  if (!Match3Manager::IsInstanceValid() || _wallPiecesHitSFX.empty()) return;
  if (!Match3Manager::Instance()->gameOver) AudioManager::Play(_wallPiecesHitSFX);
}

void WallPiecesManager::DecrementInternalWallPiecesAmount() {
  // The old value is compared, so the flag drops just as the count goes from 1 to 0.
  if (_numOfWallPiecesOnBoard-- == 1) _wallPiecesOnBoard = false;
}

void WallPiecesManager::DestroyWallPieceFinal(int row, int col, WallPieces side,
                                              bool forceDestroy) {
  const auto piece = PieceAt(row, col);
  // Darkness or fog on the cell shields its walls, even from a forced hit.
  if (!piece || piece->GetIfBoardPieceHasDarkness() || piece->GetIfBoardPieceHasFog()) return;
  if (!DoesWallPieceExist(row, col, side)) return;
  const auto tile = piece->GetComponentInChildren<WallPieceTile>(Inactive::Include);
  const int index = IndexOf(side);
  if (!tile || index < 0 || index >= std::ssize(tile->wallPiecesTileChildren)) return;
  const auto wall = tile->wallPiecesTileChildren[index];
  const auto renderer = wall ? wall->GetComponent<WallPieceBlockerRenderer>() : nullptr;
  if (!renderer) return;
  // A wall with two or more layers takes the hit and keeps its bit, so it goes on blocking. A
  // forced hit skips this and removes the wall whatever its layers.
  if (!forceDestroy && renderer->GetWallLayerCount() >= 2) {
    renderer->HitWallEffect();
    PlayHitSound();
    return;
  }
  // The bit, the effect and the count belong together: a bit left set would let a later hit break
  // the wall and lower the count again.
  _wallPiecesLookUpDict[{row, col}] &= ~Bits(side);
  renderer->WallDestroyEffect(wall, _wallPiecesBoardPrefab, Bits(side));
  PlayHitSound();
  DecrementInternalWallPiecesAmount();
}

// True when the cell belongs to the finder's last valid match, either by its coordinates or
// through its win condition tiles.
bool WallPiecesManager::CheckLastMatches(int row, int col) const {
  const auto manager = Manager();
  if (!manager || !manager->logic || !manager->logic->matchesFinder) return false;
  const auto& matches = manager->logic->matchesFinder->lastFoundMatches;
  if (!matches || !matches->ValidMatch()) return false;
  return matches->CheckBoardCoordOfMatch({row, col}) ||
         matches->AreWinConditionTilesInMatch({row, col});
}

bool WallPiecesManager::ShouldWallPieceDestroyCheckList(int row, int col) const {
  const auto piece = PieceAt(row, col);
  const auto tile = piece ? piece->Tile() : nullptr;
  // Being destroyed is not enough here, the tile must also be matched. If it is not, or has
  // already gone, the last matches decide.
  if (tile && tile->isDestroying && tile->IsMatched()) return true;
  return CheckLastMatches(row, col);
}

bool WallPiecesManager::ShouldDestroyLeftWallPiece(int row, int col) const {
  return IsOnBoard(row, col - 1) && ShouldWallPieceDestroyCheckList(row, col - 1);
}

bool WallPiecesManager::ShouldDestroyTopWallPiece(int row, int col) const {
  return IsOnBoard(row - 1, col) && ShouldWallPieceDestroyCheckList(row - 1, col);
}

// Asks less than the Left and Top tests: a tile being destroyed next door is enough, matched or
// not. PieceAt gives null off the board, so the edge needs no extra test.
bool WallPiecesManager::ShouldDestroyRightWallPiece(int row, int col) const {
  const auto piece = PieceAt(row, col + 1);
  const auto tile = piece ? piece->Tile() : nullptr;
  return tile && tile->isDestroying;
}

bool WallPiecesManager::ShouldDestroyBottomWallPiece(int row, int col) const {
  const auto piece = PieceAt(row + 1, col);
  const auto tile = piece ? piece->Tile() : nullptr;
  return tile && tile->isDestroying;
}

// The four sides are tested independently, so one call can break several walls of the cell.
void WallPiecesManager::DestroyWallPiece(int row, int col) {
  if (DoesWallPieceExist(row, col, WallPieces::Left) && ShouldDestroyLeftWallPiece(row, col))
    DestroyWallPieceFinal(row, col, WallPieces::Left, false);
  if (DoesWallPieceExist(row, col, WallPieces::Top) && ShouldDestroyTopWallPiece(row, col))
    DestroyWallPieceFinal(row, col, WallPieces::Top, false);
  if (DoesWallPieceExist(row, col, WallPieces::Right) && ShouldDestroyRightWallPiece(row, col))
    DestroyWallPieceFinal(row, col, WallPieces::Right, false);
  if (DoesWallPieceExist(row, col, WallPieces::Bottom) && ShouldDestroyBottomWallPiece(row, col))
    DestroyWallPieceFinal(row, col, WallPieces::Bottom, false);
}

void WallPiecesManager::HandleOnIceBlockerTileHit(Ref<IceBlockerTile> ice) {
  if (!ice || !ice->IsMatched() || !ice->BoardPiece()) return;
  const auto [row, col] = ice->BoardPiece()->BoardPosition;
  using enum WallPieces;
  // Takes the wall as cell and side, plus the cell across the seam, which must be in the last
  // matches. It returns true once the wall has been passed on for breaking, and that ends the
  // chain below.
  const auto breaks = [&](int r, int c, WallPieces side, int nr, int nc) {
    if (!DoesWallPieceExist(r, c, side) || !IsOnBoard(nr, nc) || !CheckLastMatches(nr, nc))
      return false;
    DestroyWallPieceFinal(r, c, side, false);
    return true;
  };
  // The || chain stops at the first seam that qualifies, in the order left, top, right, bottom, so
  // one ice hit reaches at most one wall. For ice at (2,3) the right seam is the Left wall of
  // (2,4).
  breaks(row, col, Left, row, col - 1) || breaks(row, col, Top, row - 1, col) ||
      breaks(row, col + 1, Left, row, col + 1) || breaks(row + 1, col, Top, row + 1, col);
}

void WallPiecesManager::DirectionDestroyWalls(Ref<Match3BoardPiece> piece, WallPieces side,
                                              bool forceDestroy) {
  if (piece)
    DirectionDestroyWalls(piece->BoardPosition.row, piece->BoardPosition.col, side, forceDestroy);
}

void WallPiecesManager::DirectionDestroyWalls(int row, int col, WallPieces side,
                                              bool forceDestroy) {
  // Callers must name the seam by the cell to its right or below it; another side, or a
  // combination, does nothing.
  if (side != WallPieces::Left && side != WallPieces::Top) return;
  if (DoesWallPieceExist(row, col, side)) DestroyWallPieceFinal(row, col, side, forceDestroy);
}

// Offsets are relative to the given cell, and those that lead to a cell without an entry are
// skipped. Hits are not forced, so thick walls only take a hit.
void WallPiecesManager::BreakAll(int row, int col, std::initializer_list<Seam> seams) {
  for (const Seam& seam : seams) {
    const int r = row + seam.row, c = col + seam.col;
    if (DoesWallPieceExist(r, c, seam.side)) DestroyWallPieceFinal(r, c, seam.side, false);
  }
}

void WallPiecesManager::ButterFlyDestroyWalls(int row, int col) {
  using enum WallPieces;
  // The four sides of the cell itself: its right side is the Left wall of the next column, its
  // bottom the Top wall of the next row.
  BreakAll(row, col, {{0, 0, Left}, {0, 0, Top}, {0, 1, Left}, {1, 0, Top}});
}

void WallPiecesManager::ButterFlyLargeDestroyWalls(int row, int col) {
  using enum WallPieces;
  // The 12 seams inside the 3x3 block around the cell: Left walls of columns 0 and 1 over three
  // rows, Top walls of rows 0 and 1 over three columns. The outer edge of the block is left alone.
  BreakAll(row, col,
           {{0, 0, Left},
            {0, 0, Top},
            {0, 1, Left},
            {1, 0, Top},
            {0, -1, Top},
            {1, -1, Top},
            {-1, 0, Left},
            {-1, 1, Left},
            {0, 1, Top},
            {1, 1, Top},
            {1, 0, Left},
            {1, 1, Left}});
}

void WallPiecesManager::BombDestroyWalls(int row, int col) {
  using enum WallPieces;
  // All sides of the cell and its four direct neighbours: 5 cells with 4 sides each, less the 4
  // shared seams, make 16. That is the large butterfly's list plus the four outer ends of the
  // cross.
  BreakAll(row, col,
           {{0, 0, Left},
            {0, 0, Top},
            {0, 1, Left},
            {1, 0, Top},
            {0, -1, Left},
            {0, -1, Top},
            {1, -1, Top},
            {-1, 0, Left},
            {-1, 0, Top},
            {-1, 1, Left},
            {0, 1, Top},
            {0, 2, Left},
            {1, 1, Top},
            {1, 0, Left},
            {1, 1, Left},
            {2, 0, Top}});
}

void WallPiecesManager::DestroyAllWallsOnBoard() {
  // A copy: breaking changes the map.
  for (const auto& [cell, sides] : std::map(_wallPiecesLookUpDict)) {
    for (const WallPieces side : {WallPieces::Left, WallPieces::Top}) {
      // Each wall gets one ordinary hit, so those with two or more layers and those under darkness
      // or fog still stand afterwards.
      if (sides & Bits(side)) DestroyWallPieceFinal(cell.row, cell.col, side, false);
    }
  }
}

}  // namespace quillmoor
