/*
 * Picks tiles for power-ups, by default from plain tiles the goals do not want, then from
 * blockers, then from trigger tiles. For each kind one method gathers the candidates and confines
 * them to the spawn zones, and a second lets ChooseTargetable pick from them. Requests for a tile
 * beside a trigger tile or a newly spawned power-up fall back on that default order. Requests by
 * tile type or by search name fall back on the normal tile search instead.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/searches/MechanicSearches.h"
#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Tutorials.h"

namespace quillmoor {

namespace {

bool IsRunningTutorial() {
  // The instance is tested before it is fetched, so the answer is simply false while there is no
  // game manager.
  if (!GameManager::IsInstanceValid()) return false;
  const auto tutorials = GameManager::Instance()->tutorialLoader;
  return tutorials && tutorials->isRunningTutorial();
}

}  // namespace

AISearchResult AISearchController::CullPowerUpSearchResults(AISearchResult result) const {
  const SpawnZones zones = SpawnZones::Find();
  if (zones.spawnPoints.empty()) return result;
  // Zones bind power-ups if the level's flag says so or while a tutorial is running. Confining can
  // leave the list empty, in which case GetStandardPowerUpTarget moves on to the next kind of
  // tile.
  if (!zones.controlPowerUpSpawnPoints && !IsRunningTutorial()) return result;
  return AISearchResult(zones.Confine(result.tiles));
}

AISearchResult AISearchController::GetNonWinConditionNormalPowerUpSearchResults() {
  const TileList wanted = GetWinConditionSearchTargets();
  const AISearchResult plain = NormalTileAISearch::ForBasicFamily().GetCandidates();
  // A copy is filtered so that the full list stays at hand for the fallback below.
  AISearchResult spare = plain;
  std::erase_if(spare.tiles, [&](Ref<AbstractTile> tile) {
    return std::ranges::count(wanted, tile) > 0 || Obstacles::HasActiveFog(tile->BoardPiece());
  });
  spare.RemoveUntargetableTargets();
  // If goals, fog and targetability leave no spare tile, the unfiltered list is used. With 6 plain
  // tiles, 4 of them wanted and 2 in fog, all 6 go on to the zone check.
  return CullPowerUpSearchResults(spare.IsEmpty() ? plain : spare);
}

AISearchResult AISearchController::GetBlockerTilePowerUpSearchResults() {
  AISearchResult blockers = BlockerTileAISearch().GetCandidates();
  blockers.RemoveUntargetableTargets();
  return CullPowerUpSearchResults(blockers);
}

AISearchResult AISearchController::GetTriggerTilePowerUpSearchResults() {
  return CullPowerUpSearchResults(TriggerTileAISearch().GetCandidates());
}

// Adds the sizes of the three lists, so 12, 3 and 1 give 16. The first list falls back on goal
// tiles when no others are left, so the sum may include tiles that the goals want.
int AISearchController::GetPowerUpTargetCount() {
  int count = GetNonWinConditionNormalPowerUpSearchResults().Count();
  count += GetBlockerTilePowerUpSearchResults().Count();
  return count + GetTriggerTilePowerUpSearchResults().Count();
}

AISearchTarget AISearchController::GetNonWinConditionNormalPowerUpTarget(Options searchData) {
  return ChooseTargetable(GetNonWinConditionNormalPowerUpSearchResults(), searchData);
}

AISearchTarget AISearchController::GetBlockerTilePowerUpTarget(Options searchData) {
  return ChooseTargetable(GetBlockerTilePowerUpSearchResults(), searchData);
}

AISearchTarget AISearchController::GetTriggerTilePowerUpTarget(Options searchData) {
  return ChooseTargetable(GetTriggerTilePowerUpSearchResults(), searchData);
}

AISearchTarget AISearchController::GetStandardPowerUpTarget(Options) {
  AISearchTarget target = GetNonWinConditionNormalPowerUpTarget();
  // A later kind is tried only when the earlier ones gave no target, so blockers wait until no
  // plain tile can be chosen.
  if (!target) target = GetBlockerTilePowerUpTarget();
  return target ? target : GetTriggerTilePowerUpTarget();
}

AISearchTarget AISearchController::GetTriggerTilesNeighborTarget(Options searchData) {
  const AISearchTarget target =
      ChooseTargetable(NormalTileAISearch().GetCandidatesNextToPowerupTiles(), searchData);
  return target ? target : GetStandardPowerUpTarget();
}

AISearchTarget AISearchController::GetTileNextToAPowerUpSpawnedTile(
    const std::vector<AISearchTarget>& spawnedTiles, Options searchData) {
  PowerUpAdjacentTileAISearch search;
  // The spawned tiles must be set before GetCandidates runs, as the search has nothing else to
  // tell it which neighbours are meant.
  search.spawnedTiles = spawnedTiles;
  const AISearchTarget target = ChooseTargetable(search.GetCandidates(), searchData);
  return target ? target : GetStandardPowerUpTarget();
}

AISearchTarget AISearchController::GetTileByTypeWithDefaultFallback(int tileType, int tileColor,
                                                                    bool isSpecificColor,
                                                                    Options searchData) {
  AISearchResult result =
      NormalTileAISearch(TileSpawnInfo(tileType, isSpecificColor, tileColor)).GetCandidates();
  result.RemoveUntargetableTargets();
  // The requested type and colour are given up only when none of their tiles is targetable; the
  // default normal tile search then replaces the result.
  if (result.IsEmpty()) result = NormalTileAISearch().GetCandidates();
  return GetTargetFromResult(result, searchData);
}

AISearchTarget AISearchController::GetTargetFromCustomSearchWithNormalSearchFallback(
    std::string_view name, Options searchData) {
  // A request for hidden tiles steps down to illuminable and then to normal tiles. A request for
  // illuminable tiles starts at the second step, and any other name goes straight to normal tiles.
  // Each step runs only while the result is still empty.
  const bool seeksHidden = name == HiddenTileAISearch::HIDDEN_TILE_NAME;
  AISearchResult result = seeksHidden ? HiddenTileAISearch().GetCandidates() : AISearchResult();
  if (result.IsEmpty() && (seeksHidden || name == IlluminableAISearch::ILLUMINABLE_NAME)) {
    result = IlluminableAISearch().GetCandidates();
  }
  if (result.IsEmpty()) result = NormalTileAISearch().GetCandidates();
  return ChooseTargetable(result, searchData);
}

}  // namespace quillmoor
