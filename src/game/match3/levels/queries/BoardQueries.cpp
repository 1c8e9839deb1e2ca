/*
 * Answers questions about the pieces and tiles of the current board and switches the player's
 * input off and on. The piece lookups go through Match3Manager::CurrentBoard(), and the tile
 * searches filter the full piece list by a tile description, by zones and by further descriptions
 * to leave out. LockInput and UnlockInput share one flag, so a single unlock ends the lock however
 * often it was asked for.
 */
#include "game/match3/levels/queries/BoardQueries.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {
namespace {

bool inputLocked = false;

}  // namespace

ENGINE_DESCRIBE(BoardZone) {
  ENGINE_FIELDS(rangeOriginRow, rangeOriginCol, rangeEndRow, rangeEndCol);
}

PieceList BoardQueries::AllBoardPieces() {
  return Match3Manager::CurrentBoard() ? Match3Manager::CurrentBoard()->GetAllPiecesInBoard()
                                       : PieceList();
}

Ref<Match3BoardPiece> BoardQueries::GetBoardPiece(int row, int column) {
  return Match3Manager::CurrentBoard() ? Match3Manager::CurrentBoard()->FindPiece({row, column})
                                       : nullptr;
}

PieceList BoardQueries::GetBoardPieces(Vec2 boardPosition, Vec2 sizeOnBoard) {
  const Vec2 end = boardPosition + sizeOnBoard;
  PieceList pieces;
  // The start is cut to a whole cell while the end keeps its fraction: x 1 with width 2 covers
  // columns 1 and 2, and width 1.5 covers the same two.
  for (int row = static_cast<int>(boardPosition.y); row < end.y; ++row) {
    for (int column = static_cast<int>(boardPosition.x); column < end.x; ++column) {
      if (const auto piece = GetBoardPiece(row, column)) pieces.push_back(piece);
    }
  }
  return pieces;
}

Vec3 BoardQueries::GetBoardPosition(int row, int column) {
  const auto piece = GetBoardPiece(row, column);
  return piece ? Vec3(Vec2(piece->transform->Position()), 0) : Vec3(row, column, 0);
}

TileList BoardQueries::GetTilesOnBoard(const TileSpawnInfo& description,
                                       const Zones& excludeZones) {
  TileList tiles;
  for (const Ref<Match3BoardPiece>& piece : AllBoardPieces()) {
    const BoardCoord cell = piece->BoardPosition;
    if (description.IsSameTile(piece->Tile()) && !IsInExcludeZone(cell.row, cell.col, excludeZones))
      tiles.push_back(piece->Tile());
  }
  return tiles;
}

TileList BoardQueries::GetTilesOnBoard(const TileSpawnInfo& description,
                                       const std::vector<TileSpawnInfo>& excludeTiles,
                                       const Zones& excludeZones) {
  TileList tiles = GetTilesOnBoard(description, excludeZones);
  for (const TileSpawnInfo& excluded : excludeTiles) {
    // Exclusion wins: a tile that fits both the wanted and an excluded description is dropped.
    std::erase_if(tiles, [&](Ref<AbstractTile> tile) { return excluded.IsSameTile(tile); });
  }
  return tiles;
}

bool BoardQueries::IsInExcludeZone(int row, int column, const Zones& zones) {
  return std::ranges::any_of(zones, [&](const BoardZone& zone) {
    // Without this test a default zone, with origin -1 and end 0, would contain the cell at row 0,
    // column 0.
    if (zone.rangeOriginRow == -1 || zone.rangeOriginCol == -1) return false;
    return row >= zone.rangeOriginRow && row <= zone.rangeEndRow && column >= zone.rangeOriginCol &&
           column <= zone.rangeEndCol;
  });
}

TileList BoardQueries::GetSpecialsOnBoard() {
  return GetTilesOnBoard(TileSpawnInfo(TileTypeAsset::FAMILY_TRIGGER));
}

void BoardQueries::LockInput(bool lockEventSystem) {
  // A call while locked ends here, so its lockEventSystem is not looked at.
  if (std::exchange(inputLocked, true)) return;
  if (const auto manager = Match3Manager::Current()) {
    // The lock is taken in the name of KelvaneUtils::Instance(), and UnlockInput passes the same
    // object to release it.
    manager->tileSwitchInput->DisableInput(KelvaneUtils::Instance());
    manager->boardShuffleController->BlockShuffle(KelvaneUtils::Instance());
  }
  if (lockEventSystem && BlackBoard::IsInstanceValid()) BlackBoard::Instance()->LockEventSystem();
}

void BoardQueries::UnlockInput(bool unlockEventSystem) {
  if (!std::exchange(inputLocked, false)) return;
  if (const auto manager = Match3Manager::Current()) {
    manager->tileSwitchInput->EnableInput(KelvaneUtils::Instance());
    manager->boardShuffleController->UnblockShuffle(KelvaneUtils::Instance());
  }
  // A caller that locked the event system has to pass true on the call that unlocks: the flag is
  // cleared either way, and a second call returns before this line.
  if (unlockEventSystem && BlackBoard::IsInstanceValid())
    BlackBoard::Instance()->UnlockEventSystem();
}

}  // namespace quillmoor
