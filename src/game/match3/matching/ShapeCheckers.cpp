/*
 * Decides from the tiles' match counts whether a match earns a power piece, and at which tile. A
 * checker first picks one tile of the match, then tests the shape and answers with a `SpawnAction`
 * for that tile, or with nothing. The checkers keep no state of their own, so the counts must
 * already be filled in when they are asked.
 */
#include "game/match3/matching/ShapeCheckers.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/Match.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

// The counts leave out the tile itself: a run of four has three on its axis.

bool IsInRunOfFour(Ref<AbstractTile> tile) {
  return tile->matchCount.Horizontal() == 3 || tile->matchCount.Vertical() == 3;
}

bool IsInRunOfFive(Ref<AbstractTile> tile) {
  return tile->matchCount.Horizontal() > 3 || tile->matchCount.Vertical() > 3;
}

bool IsAtCrossing(Ref<AbstractTile> tile) {
  // Both runs must hold at least three tiles, this one included. The two neighbours of a square's
  // corner, one on each axis, are not enough.
  return tile->matchCount.Horizontal() > 1 && tile->matchCount.Vertical() > 1;
}

bool IsCornerOfSquare(Ref<AbstractTile> tile) {
  return tile && tile->matchCount.Horizontal() > 0 && tile->matchCount.Vertical() > 0;
}

}  // namespace

ENGINE_DESCRIBE(AbstractActionForCombinations) {}
ENGINE_DESCRIBE(SpawnDirectionalDestroy) {}
ENGINE_DESCRIBE(SpawnBomb) {}
ENGINE_DESCRIBE(SpawnColorBomb) {}
ENGINE_DESCRIBE(SpawnCrystalBomb) {}

// Notes the cell while the tile still has it, because the piece is placed only after the tile is
// destroyed. The tile must not be null.
SpawnAction::SpawnAction(int type, Ref<AbstractTile> tile)
    : type(type),
      tile(tile),
      matchedWithTiles(tile->matchedWithTiles),
      boardPiece(tile->BoardPiece()) {}

Ref<AbstractTile> AbstractActionForCombinations::ChooseTileWhichLastMoved(const TileList& tiles) {
  Ref<AbstractTile> latest;
  for (const auto& tile : tiles) {
    if (!tile || tile.Is<BlockerTile>()) continue;
    // The strict comparison keeps the earlier tile of the list when two stopped at the same time.
    if (!latest || tile->timeStoppedMoving > latest->timeStoppedMoving) latest = tile;
  }
  // If no tile has a stopping time above 0, the one tapped first is taken, and failing that the
  // first that is no blocker. The result is null if there is none of these.
  if (latest && latest->timeStoppedMoving > 0) return latest;

  const auto tapped =
      std::ranges::find_if(tiles, [](auto tile) { return tile && tile->wasTappedFirst; });
  return tapped == tiles.end() ? latest : *tapped;
}

bool AbstractActionForCombinations::MatchHasTileTappedByUser(const Match& match) {
  return std::ranges::any_of(match, [](auto tile) { return tile && tile->wasTappedFirst; });
}

Ref<AbstractTile> AbstractActionForCombinations::ChooseTile(
    const Match& match, bool (*isCandidate)(Ref<AbstractTile>)) {
  TileList tiles = match.GetMatch();
  // When the player tapped a tile of this match, the candidates are not filtered, so the tile
  // chosen may lie outside the shape. That is why the checkers test the chosen tile again.
  if (!MatchHasTileTappedByUser(match)) {
    std::erase_if(tiles, [=](auto tile) { return !tile || !isCandidate(tile); });
  }
  return ChooseTileWhichLastMoved(tiles);
}

std::optional<SpawnAction> SpawnDirectionalDestroy::CheckCombination(const Match& match) const {
  const auto tile = ChooseTile(match, IsInRunOfFour);
  if (!tile || !IsInRunOfFour(tile)) return std::nullopt;
  // The piece points across the run: a row of four earns the vertical one. A tile with 3 on both
  // axes counts as a row.
  const bool isRow = tile->matchCount.Horizontal() == 3;
  return SpawnAction(isRow ? TileTypeAsset::DIRECTIONAL_VER : TileTypeAsset::DIRECTIONAL_HOR, tile);
}

std::optional<SpawnAction> SpawnBomb::CheckCombination(const Match& match) const {
  const auto tile = ChooseTile(match, IsAtCrossing);
  // A crossing that belongs to a run of five is left to the colour bomb, whatever the order of the
  // checkers.
  if (!tile || !IsAtCrossing(tile) || IsInRunOfFive(tile)) return std::nullopt;
  return SpawnAction(TileTypeAsset::BOMB, tile);
}

std::optional<SpawnAction> SpawnColorBomb::CheckCombination(const Match& match) const {
  const auto tile = ChooseTile(match, IsInRunOfFive);
  if (!tile || !IsInRunOfFive(tile)) return std::nullopt;
  return SpawnAction(TileTypeAsset::COLORBOMB, tile);
}

std::optional<SpawnAction> SpawnCrystalBomb::CheckCombination(const Match& match) const {
  const auto tile = ChooseTileWhichLastMoved(match.GetMatch());
  // The four corners may be anywhere in the match, and the piece goes to the tile that moved last,
  // which need not be one of them.
  if (!tile || std::ranges::count_if(match, IsCornerOfSquare) < 4) return std::nullopt;
  return SpawnAction(TileTypeAsset::CRYSTALBOMB, tile);
}

}  // namespace quillmoor
