/*
 * Turns a found match into points and destroyed tiles. Destroy looks for the first line clear or
 * bomb in the match and goes one of three ways by what it finds; the special ways spare tiles that
 * the effect will reach. Whatever is still on the board afterwards is reset. Score counts tiles
 * that still have a board piece, so it has to run before Destroy to count the whole match.
 */
#include "game/match3/flow/turns/MatchDestruction.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

/// A copy, as destroying a tile may change its match, without the tiles that are gone.
TileList TilesOf(const Match& match) {
  TileList tiles = match.GetMatch();
  // Line and the blast lookup follow BoardPiece() without a test, so a tile that has none must not
  // get through.
  std::erase_if(tiles, [](Ref<AbstractTile> tile) { return !tile || !tile->BoardPiece(); });
  return tiles;
}

/// The row or column that a line clear sweeps.
class Line {
 public:
  explicit Line(Ref<AbstractTile> lineClear)
      : _origin(lineClear->BoardPiece()->BoardPosition),
        _isVertical(lineClear->tileType == TileTypeAsset::DIRECTIONAL_VER) {}

  // Two line clears at row 3, columns 1 and 5, are the same line if both are horizontal, but two
  // lines if both are vertical.
  bool operator==(const Line& other) const {
    return _isVertical == other._isVertical && Holds(other._origin);
  }
  bool Holds(BoardCoord cell) const {
    return _isVertical ? cell.col == _origin.col : cell.row == _origin.row;
  }

 private:
  BoardCoord _origin;
  bool _isVertical;
};

}  // namespace

void MatchDestruction::Score(const Match& match) {
  const Ref<ScoreSystem> scoreSystem = Match3Manager::Instance()->scoreSystem;
  int totalPoints = 0;
  Ref<AbstractTile> latest;
  for (const Ref<AbstractTile>& tile : TilesOf(match)) {
    totalPoints += scoreSystem->CalculateNewPoints(tile->numPoints, true);
    // The comparison is strict, so a tie keeps the earlier tile: stops at 1.0, 1.4 and 1.4 give
    // the second one. Its place and colour go out with the points.
    if (!latest || tile->timeStoppedMoving > latest->timeStoppedMoving) latest = tile;
  }
  if (latest) Match3Logic::OnPointsObtained(latest->transform, totalPoints, latest->tileColor);
}

void MatchDestruction::Destroy(const Shared<Match>& match) {
  const TileList tiles = TilesOf(*match);
  if (tiles.empty()) return;
  // The first special tile in match order decides, even if the match holds both kinds. The
  // iterator points into the local copy, which stays intact while the match changes.
  const auto trigger = std::ranges::find_if(tiles, [](Ref<AbstractTile> tile) {
    return TileTypeAsset::IsDirectional(tile) || tile->tileType == TileTypeAsset::BOMB;
  });
  Match3Logic::OnDestroyMatch(match);
  if (trigger == tiles.end()) {
    DestructionKindDefault(match);
  } else if (TileTypeAsset::IsDirectional(*trigger)) {
    DestructionKindDirectionals(*match, *trigger);
  } else {
    DestructionKindBomb(*match, *trigger);
  }
  // The finder locked them all; those that were spared are free again.
  for (const Ref<AbstractTile>& tile : TilesOf(*match)) tile->ResetTileToCachedSettings();
}

void MatchDestruction::DestructionKindDefault(const Shared<Match>& match) {
  Match3Logic::OnDestroyDefaultMatch(match);
  for (const Ref<AbstractTile>& tile : TilesOf(*match)) tile->Destroy();
}

void MatchDestruction::DestructionKindBomb(const Match& match, Ref<AbstractTile> bomb) {
  // Fetched before the loop, because the loop destroys the bomb, which may then no longer have a
  // piece to ask.
  const Match3BoardPiece::Slots blast = bomb->BoardPiece()->neighbors;
  for (const Ref<AbstractTile>& tile : TilesOf(match)) {
    const bool isInBlast = std::ranges::any_of(
        blast, [&](Ref<Match3BoardPiece> cell) { return cell && cell->Tile() == tile; });
    // If a match of five has its bomb at one end and a single neighbour of it in the match, the
    // bomb and the three far tiles go here, and the neighbour is left to the blast.
    if (tile->tileType == TileTypeAsset::BOMB || !isInBlast) tile->Destroy();
  }
}

void MatchDestruction::DestructionKindDirectionals(Match& match, Ref<AbstractTile> trigger) {
  // Must come before the list is taken below, whose order settles which line clear is destroyed
  // first.
  OrderLastFoundMatchesByFirstTapped(match);
  const Line triggerLine(trigger);
  // Empty until a line clear is met, and an empty optional differs from any line, so the first one
  // is destroyed. With horizontal ones at row 2, columns 1 and 3, and a plain tile between them,
  // the first goes and the other two are left to its sweep.
  std::optional<Line> firstLine;
  for (const Ref<AbstractTile>& tile : TilesOf(match)) {
    if (!TileTypeAsset::IsDirectional(tile)) {
      if (!triggerLine.Holds(tile->BoardPiece()->BoardPosition)) tile->Destroy();
    } else if (firstLine != Line(tile)) {
      if (!firstLine) firstLine.emplace(tile);
      tile->Destroy();
    }
  }
}

void MatchDestruction::OrderLastFoundMatchesByFirstTapped(Match& match) {
  const TileList tiles = TilesOf(match);
  // When no tile was tapped, the match keeps its order.
  const auto tapped =
      std::ranges::find_if(tiles, [](Ref<AbstractTile> tile) { return tile->wasTappedFirst; });
  if (tapped != tiles.end()) match.PrioritizeTileWithinMatch(*tapped);
}

}  // namespace quillmoor
