/*
 * Finds targets for effects by running searches over the board and picking one candidate. When a
 * board is set up, one list is filled with a search for each recognised goal and another with
 * searches for the tile kinds in play, both sorted by priority. A request runs searches, narrows
 * their candidates by the caller's options and hands out the first usable one. The choice is
 * marked on the tile or its piece, and that mark is what later requests check. The level list must
 * be filled before it is sorted and its searches initialised.
 */
#include "game/match3/specials/targeting/AISearchController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/goals/WinConditionSearches.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// Holds the address of StaticType instead of a Type, so the tables can be constexpr and no type is
// looked up before a row is used.
struct SearchRow {
  std::string_view name;
  const Type& (*search)();
  int priority;
};

// Names are matched exactly against tile kinds, tile families or names given by callers. "Basic"
// and "Normal" share one search class, so whichever is registered first sets its priority, 11 or
// 12, and the other is refused.
constexpr SearchRow kLevelSearches[] = {
    {"Collect", &CollectRecipeAISearch::StaticType, 0},
    {"Coins", &CoinTileAISearch::StaticType, 2},
    {"Character", &CharacterAISearch::StaticType, 3},
    {"Auxiliar Panel", &AuxiliarPanelAISearch::StaticType, 4},
    {"Carpet", &ButterflyCarpetTileAISearch::StaticType, 5},
    {"Hidden", &HiddenTileAISearch::StaticType, 5},
    {"Illuminable", &IlluminableAISearch::StaticType, 6},
    {"PipeSpawner", &PipeSpawnerTileAISearch::StaticType, 8},
    {"QuickSand", &QuickSandAISearch::StaticType, 9},
    {"Blocker", &BlockerTileAISearch::StaticType, 10},
    {"Basic", &NormalTileAISearch::StaticType, 11},
    {"Normal", &NormalTileAISearch::StaticType, 12},
    {"Trigger", &TriggerTileAISearch::StaticType, 13},
};

/// By the goal's class; a subclass stands before its base.
constexpr SearchRow kGoalSearches[] = {
    {"WinFindSymbols", &HiddenTilesWinConditionAISearch::StaticType, 0},
    {"WinSpreadCarpet", &SpreadCarpetWinConditionAISearch::StaticType, 1},
    {"ZRDropWinCondition", &DropperWinConditionAISearch::StaticType, 2},
    {"WinCollectApples", &AuxiliarPanelAISearch::StaticType, 3},
    {"WinCollectTiles", &CollectTilesWinConditionAISearch::StaticType, 4},
    {"WinClearLayers", &ClearLayersWinConditionAISearch::StaticType, 5},
    {"WinCollectBellNotes", &CollectBellNotesWinConditionAISearch::StaticType, 6},
};

// Each call creates a new search and leaves Init to the caller.
AISearchPriority MakeSearch(const SearchRow& row) {
  return {row.priority, row.search().Create().As<AbstractAISearch>(), row.search().Name()};
}

// Stable, so equal priorities such as "Carpet" and "Hidden", both 5, stay in the order in which
// they were registered.
void Sort(std::vector<AISearchPriority>& searches) {
  std::ranges::stable_sort(searches, {}, &AISearchPriority::searchPriority);
}

/// The candidates of the first possible move that has three of them; else all.
AISearchResult PriorizeByPosibbleMatches(AISearchResult result) {
  if (result.IsEmpty()) return result;
  PossibleMatchList moves;
  Match3Manager::Instance()->matchesController->FindPossibleMatches(moves);
  for (const PossibleMatch& move : moves) {
    const auto takesPart = [&](auto tile) {
      return std::ranges::count(move.matcheableTiles, tile);
    };
    AISearchResult inMove;
    // Copied from the back, so the last candidate comes first. That matters because
    // GetTargetFromResult takes the first usable one.
    std::copy_if(result.tiles.rbegin(), result.tiles.rend(), std::back_inserter(inMove.tiles),
                 takesPart);
    // Pieces count only when the search found no tiles at all, and then by the tile that stands on
    // them.
    if (result.tiles.empty()) {
      std::copy_if(result.pieces.rbegin(), result.pieces.rend(), std::back_inserter(inMove.pieces),
                   [&](auto piece) { return takesPart(piece->Tile()); });
    }
    if (inMove.Count() >= 3) return inMove;
  }
  return result;
}

AISearchResult KeepTileTypes(AISearchResult result, const std::vector<int>& tileTypes) {
  const auto isOther = [&](Ref<AbstractTile> tile) {
    return !tile || std::ranges::count(tileTypes, tile->GetTileType()) == 0;
  };
  // Decided before the filter runs: if there were tiles but none has a wanted type, the result is
  // empty, even when a piece would have matched.
  if (!result.tiles.empty()) result.pieces.clear();
  std::erase_if(result.tiles, isOther);
  std::erase_if(result.pieces, [&](auto piece) { return isOther(piece->Tile()); });
  return result;
}

// Regroups by family and keeps the old order inside each. Families B, A over tiles A1, B1, A2 give
// B1, A1, A2. A candidate of an unlisted family is dropped, and a piece without a tile belongs to
// "EmptyPieces".
AISearchResult PriorizeByFamilies(const AISearchResult& result,
                                  const std::vector<std::string>& families) {
  const auto familyOf = [](Ref<AbstractTile> tile) {
    return tile ? TileTypeAsset::Current()->GetTileFamily(tile->tileType) : "EmptyPieces";
  };
  AISearchResult ordered;
  for (const std::string& family : families) {
    for (const auto& tile : result.tiles) {
      if (familyOf(tile) == family) ordered.Add(tile);
    }
    for (const auto& piece : result.pieces) {
      if (familyOf(piece->Tile()) == family) ordered.Add(piece);
    }
  }
  return ordered;
}

AISearchTarget Claim(Ref<Match3BoardPiece> piece) {
  if (piece) piece->boardPieceCantBeTarget = true;
  return AISearchTarget(piece);
}

}  // namespace

ENGINE_DESCRIBE(AISearchController) {}

void AISearchController::Awake() {
  AbstractBoardRenderer::OnBoardFinishedSetup.Add(this, &Self::BoardFinishedSetup);
}

// Runs for each finished board. The goal list is rebuilt, while the level list keeps its earlier
// entries, gains only new kinds and has all its searches initialised again.
void AISearchController::BoardFinishedSetup(Ref<AbstractBoardRenderer>) {
  RegisterGoalSearches();
  RegisterTileSearches();
  if (Obstacles::HasCarpet()) TryAppendLevelSearch("Carpet");
  SortPriorityList();
  // The loop walks a copy of the list, so a search added during Init cannot invalidate it.
  for (const auto& search : GetLevelAISearches()) search->Init(this);
}

void AISearchController::RegisterGoalSearches() {
  // The goals of a finished board would point at cells that are no longer in play.
  _winConditionsAISearches.clear();
  const auto root = Match3Manager::Instance()->WinConditions().As<ZRMultipleWinCondition>();
  if (!root) return;
  // Two goals of the same class get a search each, since every search is bound to its own goal. A
  // goal without a row is passed over.
  for (const auto& goal : root->GetWinConditions()) {
    const auto entry = GetWinConditionSearchPriority(goal);
    if (!entry) continue;
    const auto goalSearch = entry->aiSearch.As<AbstractWinConditionAISearch>();
    if (goalSearch) goalSearch->Init(goal, this);
    _winConditionsAISearches.push_back(*entry);
  }
  Sort(_winConditionsAISearches);
}

void AISearchController::RegisterTileSearches() {
  const auto kinds = TileTypeAsset::Current();
  for (const auto& renderer : FindComponents<Match3BoardRenderer>()) {
    for (const auto& prefab : renderer->tilesPrefabs) {
      const auto tile = prefab ? prefab->GetComponent<AbstractTile>() : nullptr;
      // The family is tried when the kind's own name is unknown and also when its search is
      // already listed.
      if (!tile || TryAppendLevelSearch(kinds->GetNameByIndex(tile->tileType))) continue;
      TryAppendLevelSearch(kinds->GetTileFamily(tile->tileType));
    }
  }
}

// Appends at the end without sorting or Init; both are left to the caller.
bool AISearchController::TryAppendLevelSearch(std::string_view name) {
  const auto entry = GetDefaultAISearch(name);
  if (!entry || ExistAISearchInPriority(entry->aiSearch)) return false;
  _priorityAISearches.push_back(*entry);
  return true;
}

void AISearchController::AddLevelAISearch(std::string_view aiSearchName) {
  if (!TryAppendLevelSearch(aiSearchName)) return;
  // Must come before the sort, while the new search is still the last entry.
  _priorityAISearches.back().aiSearch->Init(this);
  SortPriorityList();
}

std::optional<AISearchPriority> AISearchController::GetDefaultAISearch(std::string_view name) {
  const auto row = std::ranges::find(kLevelSearches, name, &SearchRow::name);
  if (row == std::end(kLevelSearches)) return std::nullopt;
  return MakeSearch(*row);
}

std::optional<AISearchPriority> AISearchController::GetWinConditionSearchPriority(
    Ref<AbstractWinCondition> goal) {
  // The first row whose class is the goal's own or one of its bases wins. A class name that Type
  // does not know skips its row, and an empty goal matches nothing.
  for (const SearchRow& row : kGoalSearches) {
    const Type* goalClass = Type::Find(row.name);
    if (goal && goalClass && goal->GetType().IsA(*goalClass)) return MakeSearch(row);
  }
  return std::nullopt;
}

// Compares classes, not objects, so a search just made by GetDefaultAISearch is recognised as a
// duplicate.
bool AISearchController::ExistAISearchInPriority(const Shared<AbstractAISearch>& search) const {
  return search && std::ranges::any_of(_priorityAISearches, [&](const AISearchPriority& entry) {
           return entry.aiSearch->GetType() == search->GetType();
         });
}

void AISearchController::SortPriorityList() { Sort(_priorityAISearches); }

std::vector<Shared<AbstractAISearch>> AISearchController::GetLevelAISearches() const {
  std::vector<Shared<AbstractAISearch>> searches;
  for (const AISearchPriority& entry : _priorityAISearches) searches.push_back(entry.aiSearch);
  return searches;
}

// The narrowing steps run in a fixed order, and families come last because they set the final
// order. Tiles are then preferred to pieces.
AISearchTarget AISearchController::GetTargetFromResult(AISearchResult result, Options searchData) {
  if (searchData.priorizeMatches) result = PriorizeByPosibbleMatches(result);
  if (!searchData.validTileTypes.empty()) result = KeepTileTypes(result, searchData.validTileTypes);
  if (!searchData.familiesPriorities.empty()) {
    result = PriorizeByFamilies(result, searchData.familiesPriorities);
  }

  for (const auto& tile : result.tiles) {
    if (tile->cantBeTarget()) continue;
    // A covered tile is answered with its piece, and the piece takes the mark instead of the tile.
    if (tile->IsCovered()) return Claim(tile->BoardPiece());
    tile->SetCantBeTarget(true);
    return AISearchTarget(tile);
  }
  // When there were tiles but all are marked, the answer is none; the pieces are not used as a
  // substitute.
  if (!result.tiles.empty() || result.pieces.empty()) return {};
  // Searches that list claimed pieces too would otherwise send every effect to the same one.
  const auto unclaimed = std::ranges::find_if(
      result.pieces, [](auto piece) { return piece && !piece->boardPieceCantBeTarget; });
  // With pieces P and Q and P claimed, Q is chosen. With both claimed, P is handed out again
  // rather than nothing.
  return Claim(unclaimed != result.pieces.end() ? *unclaimed : result.pieces.front());
}

AISearchTarget AISearchController::ChooseTargetable(AISearchResult result, Options searchData) {
  result.RemoveUntargetableTargets();
  return GetTargetFromResult(std::move(result), searchData);
}

// The first search with candidates decides. For "Coins", "Blocker" with every coin already marked,
// the loop breaks and a plain tile is sought; "Blocker" is not asked. An unknown name counts as
// finding nothing, and an empty list gives no target at all.
AISearchTarget AISearchController::GetTarget(const std::vector<std::string>& priorityAI,
                                             Options searchData) {
  if (priorityAI.empty()) return {};
  for (const std::string& name : priorityAI) {
    const auto entry = GetDefaultAISearch(name);
    const AISearchResult result = entry ? entry->aiSearch->GetCandidates() : AISearchResult();
    if (result.IsEmpty()) continue;
    if (const AISearchTarget target = GetTargetFromResult(result, searchData)) return target;
    break;
  }
  return GetGenericNormalTarget(searchData);
}

AISearchTarget AISearchController::GetGenericNormalTarget(Options searchData) {
  return ChooseTargetable(NormalTileAISearch().GetCandidates(), searchData);
}

// Candidates follow the priority of the goals and are neither filtered nor merged here.
AISearchResult AISearchController::GetGoalCandidates(bool withCarpet) {
  AISearchResult all;
  for (const AISearchPriority& entry : _winConditionsAISearches) {
    if (!withCarpet && entry.aiSearch.Is<SpreadCarpetWinConditionAISearch>()) continue;
    all.Add(entry.aiSearch->GetCandidates());
  }
  return all;
}

// Runs the goal searches afresh, as does the piece version below, so asking for both does the work
// twice.
TileList AISearchController::GetWinConditionSearchTargets() { return GetGoalCandidates().tiles; }

PieceList AISearchController::GetWinConditionSearchTargetBoardPieces() {
  return GetGoalCandidates().pieces;
}

}  // namespace quillmoor
