/*
 * Chooses the one tile a crystal bomb goes for by trying sources in a fixed order and stopping at
 * the first that gives a target. Level mechanics come first, then the goals twice, then surprise
 * boxes, and last the general priorities. The mechanic and surprise box stages take a tile
 * straight from a shuffled scan, while the goal and default stages hand a candidate list to
 * GetTargetFromResult with the caller's options. The controller's search lists are read in stored
 * order, so that order is their priority.
 */
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/layers/WinClearLayers.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/goals/WinConditionSearches.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

namespace {

using TileTest = bool (*)(Ref<AbstractTile>);

// The controller is looked up in the level's data at the active board's position. With no active
// board or no level the answer is false, and the stages that ask are skipped.
bool BoardHasController(std::string_view id) {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  const auto& level = BlackBoard::Instance()->levelInfo();
  return board && level && level->boards.at(board->levelPosition).IsControllerOnBoard(id);
}

/// The unclaimed tiles in plain sight that pass the test, shuffled.
TileList SearchForTiles(TileTest qualifies) {
  AISearchResult found(AbstractAISearch::BoardTiles());
  found.RemoveUntargetableTargets();
  std::erase_if(found.tiles, std::not_fn(qualifies));
  // Callers take front() or the first minimum, so the shuffle is what makes their pick random
  // among equals.
  ListExtensions::Shuffle(found.tiles);
  return found.tiles;
}

bool IsSled(Ref<AbstractTile> tile) {
  return Obstacles::CovererOf(tile) == Obstacles::Coverer::Sled;
}

/// The result of the first search that has targetable candidates. Carpet is only spread from
/// carpet.
AISearchResult FirstCandidates(const std::vector<AISearchPriority>& searches, bool isOnCarpet,
                               bool allowFog) {
  // Results are not merged: once a search has targetable candidates, the ones after it are not
  // consulted.
  for (const AISearchPriority& entry : searches) {
    const bool spreadsCarpet = entry.aiSearch.Is<ButterflyCarpetTileAISearch>() ||
                               entry.aiSearch.Is<SpreadCarpetWinConditionAISearch>();
    if (spreadsCarpet && !isOnCarpet) continue;
    AISearchResult result = entry.aiSearch->GetCandidates();
    result.RemoveUntargetableTargets(allowFog);
    if (!result.IsEmpty()) return result;
  }
  return {};
}

}  // namespace

AISearchTarget AISearchController::GetCrystalBombTarget(Options searchData) {
  AISearchTarget target = GetLevelPriorityTarget();
  if (!target) target = GetWinConditionTarget(searchData, false);
  // The goals are searched again with the flag that FirstCandidates passes on as allowFog. This
  // pass runs only if the strict one, its monolith step included, gave no target.
  if (!target) target = GetWinConditionTarget(searchData, true);
  if (!target) target = GetLevelDeferredTarget();
  if (!target) target = GetDefaultTarget(searchData);
  // Done for a target from any stage, since a goal or default search may land on a tree as well.
  // For a tile that does not stand for a tree it changes nothing.
  Obstacles::MarkTreeAsTargeted(target.GetTile());
  return target;
}

AISearchTarget AISearchController::GetLevelPriorityTarget() {
  // The controller is checked before the tiles, so a board without the mechanic costs no scan.
  const auto pick = [](std::string_view controller, TileTest qualifies) {
    const TileList tiles = BoardHasController(controller) ? SearchForTiles(qualifies) : TileList();
    return tiles.empty() ? AISearchTarget() : AISearchTarget(tiles.front());
  };
  AISearchTarget target = pick("LanternDarknessController", Obstacles::IsUnlitLantern);
  if (!target) target = pick("SledCreatorController", IsSled);
  if (!target) target = pick("TrollBallStructureController", Obstacles::IsRestingTrollBall);
  if (!target && AreTreesWanted()) {
    target = pick("TreeMechanicCreatorController", Obstacles::IsWaitingTree);
  }
  return target;
}

/// Trees are worth hitting while the board has fewer leaves than the goal asks for.
bool AISearchController::AreTreesWanted() const {
  // The first clear-layers search decides alone. Leaves are counted in layers, not in pieces: if
  // the goal's total is 10, three pieces with 2, 2 and 3 leaf layers make 7 and trees are wanted,
  // while at 10 they are not.
  for (const AISearchPriority& entry : _winConditionsAISearches) {
    const auto search = entry.aiSearch.As<ClearLayersWinConditionAISearch>();
    if (!search) continue;
    const auto goal = search->winCondition.As<WinClearLayers>();
    if (!goal || goal->layerClearPairs.empty()) return false;
    int leaves = 0;
    search->GetCandidatesOfLayer({"Leaves"}, leaves);
    return leaves < goal->GetTotalObjectiveCount();
  }
  return false;
}

AISearchTarget AISearchController::GetWinConditionTarget(Options searchData,
                                                         bool addSecondSearchTargets) {
  const AISearchResult wanted =
      FirstCandidates(_winConditionsAISearches, searchData.IsOnCarpet, addSecondSearchTargets);
  if (const AISearchTarget target = GetTargetFromResult(wanted, searchData)) return target;

  // Monoliths are tried within each pass, so in the strict pass a monolith beats a goal tile that
  // only the looser pass would admit.
  TileList monoliths;
  for (const auto& tile : AuxiliarTile::allAuxiliarTiles) {
    if (Obstacles::CovererOf(tile) == Obstacles::Coverer::Monolith) monoliths.push_back(tile);
  }
  ListExtensions::Shuffle(monoliths);
  return GetTargetFromResult(AISearchResult(monoliths), searchData);
}

AISearchTarget AISearchController::GetLevelDeferredTarget() {
  if (!BoardHasController("SurpriseBoxController")) return {};
  const TileList boxes = SearchForTiles(Obstacles::IsIntactSurpriseBox);
  if (boxes.empty()) return {};
  // The box with the fewest layers wins, and a tie goes to the first in shuffled order. With boxes
  // of 3, 1 and 1 layers, either single-layer box may be chosen.
  return AISearchTarget(std::ranges::min(boxes, {}, Obstacles::LayersOf));
}

AISearchTarget AISearchController::GetDefaultTarget(Options searchData) {
  const AISearchTarget target = GetTargetFromResult(
      FirstCandidates(_priorityAISearches, searchData.IsOnCarpet, /*allowFog=*/false), searchData);
  // The generic pick covers two cases: no priority search had candidates, or GetTargetFromResult
  // chose none of those found.
  return target ? target : GetGenericNormalTarget(searchData);
}

}  // namespace quillmoor
