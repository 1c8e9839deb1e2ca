/*
 * Keeps the tiles of a match and the goal positions watched for it. Edits change the tile list in
 * place, so whoever holds it through `SharedTiles` sees them.
 */
#include "game/match3/matching/Match.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

int NextMatchUID() {
  static int counter = 0;
  const int uid = ++counter;
  // Counting starts over past the limit, so a UID tells apart recent matches only.
  if (uid > Match::LARGEST_MATCH_UID) counter = 0;
  return uid;
}

}  // namespace

Match::Match(TileList tiles)
    : _tiles(MakeShared<TileList>(std::move(tiles))), _matchUID(NextMatchUID()) {}

bool Match::IsTilePartOfMatch(Ref<AbstractTile> tile) const {
  return std::ranges::find(*_tiles, tile) != _tiles->end();
}

void Match::RemoveTileFromMatch(Ref<AbstractTile> tile) { std::erase(*_tiles, tile); }

void Match::PrioritizeTileWithinMatch(Ref<AbstractTile> tile) {
  // Removing first prevents a duplicate; a tile that was not in the match is added.
  RemoveTileFromMatch(tile);
  _tiles->insert(_tiles->begin(), tile);
}

void Match::ResetMatch() {
  _tiles->clear();
  _winConditionCoords.clear();
}

bool Match::CheckBoardCoordOfMatch(BoardCoord coord) const {
  return std::ranges::any_of(*_tiles, [=](auto tile) {
    // Empty entries and tiles without a board piece are passed over.
    return tile && tile->BoardPiece() && tile->BoardPiece()->BoardPosition == coord;
  });
}

bool Match::AreWinConditionTilesInMatch(BoardCoord coord) const {
  return std::ranges::any_of(kOrthogonalLinks, [&](LinkType side) {
    return _winConditionCoords.contains(coord +
                                        Match3BoardPiece::linkOffsets[static_cast<int>(side)]);
  });
}

}  // namespace quillmoor
