/*
 * Chooses tiles for monolith power-ups, surprise boxes and splitters. The first two share a
 * candidate list that favours tiles the goals do not want, and surprise boxes narrow it to
 * configured cells where they can. Splitters use a stricter list of their own and reserve the tile
 * they get in _currentlyTargetedSplitterTiles. That tile is not offered to splitters again until
 * RemoveTileFromCurrentlyTargetedSet releases it.
 */
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

/// The tiles that pass the test, or all of them when none does.
TileList Preferring(const TileList& tiles, const std::function<bool(Ref<AbstractTile>)>& test) {
  // The result is empty only if the input is. Of 5 tiles with 2 passing, those 2 come back; with
  // none passing, all 5 do.
  TileList preferred;
  std::ranges::copy_if(tiles, std::back_inserter(preferred), test);
  return preferred.empty() ? tiles : preferred;
}

}  // namespace

TileList AISearchController::GetProjectileCandidates() {
  const TileList wanted = GetGoalCandidates(/*withCarpet=*/false).tiles;
  // Goal tiles are still returned when the basic family offers no others.
  return Preferring(NormalTileAISearch::ForBasicFamily().GetCandidatesWithFogAndDarkness().tiles,
                    [&](auto tile) { return std::ranges::count(wanted, tile) == 0; });
}

AISearchTarget AISearchController::GetMonolithPowerUpTarget() {
  return GetTargetFromResult(AISearchResult(GetProjectileCandidates()));
}

AISearchTarget AISearchController::GetSurpriseBoxAITarget() {
  const PieceList configured = Obstacles::SurpriseBoxSpawnPieces();
  // If no candidate lies on a configured cell, the whole candidate list stays in play.
  const TileList tiles = Preferring(GetProjectileCandidates(), [&](auto tile) {
    return std::ranges::count(configured, tile->BoardPiece()) > 0;
  });
  return GetTargetFromResult(AISearchResult(tiles));
}

bool AISearchController::IsBoardPieceOffLimitsForSplitters(Ref<Match3BoardPiece> piece) {
  // The piece must not be null: it is read here before IsClosedToSplitters makes its own null
  // check.
  return piece->GetIfBoardPieceHasDarkness() || piece->GetIfBoardPieceHasFog() ||
         piece->GetIfBoardPieceHasTrollPath() || piece->GetIfBoardPieceHasTrollBall() ||
         Obstacles::IsClosedToSplitters(piece);
}

TileList AISearchController::GetPossibleSplitterTileTargets() {
  TileList tiles = AbstractAISearch::BoardTiles();
  std::erase_if(tiles, [this](Ref<AbstractTile> tile) {
    // One failing test rules a tile out. Reserved tiles fail too, so each target handed out lowers
    // GetPossibleSplitterTargetsCount by one.
    return tile->tileType != TileTypeAsset::NORMAL || tile->cantBeTarget() || tile->isDestroying ||
           IsTileCurrentlyTargeted(tile) || IsBoardPieceOffLimitsForSplitters(tile->BoardPiece());
  });
  return tiles;
}

int AISearchController::GetPossibleSplitterTargetsCount() {
  return static_cast<int>(GetPossibleSplitterTileTargets().size());
}

Ref<AbstractTile> AISearchController::GetSplittersTarget() {
  TileList tiles = GetPossibleSplitterTileTargets();
  if (tiles.empty()) return nullptr;
  ListExtensions::Shuffle(tiles);
  // Picking and reserving happen in the same call, so two splitters that ask in turn get different
  // tiles.
  AddTileToCurrentlyTargetedSet(tiles.front());
  return tiles.front();
}

void AISearchController::AddTileToCurrentlyTargetedSet(Ref<AbstractTile> tile) {
  // Null entries are swept out on each addition so that they do not pile up. Removing the tile
  // itself first keeps it from being listed twice.
  std::erase_if(_currentlyTargetedSplitterTiles, [&](auto held) { return !held || held == tile; });
  _currentlyTargetedSplitterTiles.push_back(tile);
}

bool AISearchController::IsTileCurrentlyTargeted(Ref<AbstractTile> tile) {
  return std::ranges::count(_currentlyTargetedSplitterTiles, tile) > 0;
}

// Releasing a tile that is not held changes nothing.
void AISearchController::RemoveTileFromCurrentlyTargetedSet(Ref<AbstractTile> tile) {
  std::erase(_currentlyTargetedSplitterTiles, tile);
}

}  // namespace quillmoor
