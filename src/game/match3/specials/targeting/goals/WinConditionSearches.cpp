/*
 * Ties level goals to the searches for tiles and cells that serve them. Init has to run first: it
 * stores the goal, and the derived searches then prepare what they need, such as a bell
 * description, a list of tile pairs or a set of layered pieces. Candidates are gathered on
 * request, and pending counts are read at that moment. ClearLayersWinConditionAISearch scans the
 * board once in Init and from then on keeps its set of pieces current through two events.
 */
#include "game/match3/specials/targeting/goals/WinConditionSearches.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"
#include "game/match3/levels/goals/layers/WinClearLayers.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// Clearing or adding this layer does not change which pieces count as remaining.
constexpr std::string_view kTrollPathLayer = "TrollPath";

}  // namespace

ENGINE_DESCRIBE(AbstractWinConditionAISearch) {}
ENGINE_DESCRIBE(HiddenTilesWinConditionAISearch) {}
ENGINE_DESCRIBE(SpreadCarpetWinConditionAISearch) {}
ENGINE_DESCRIBE(DropperWinConditionAISearch) {}
ENGINE_DESCRIBE(IlluminableWinConditionAISearch) {}
ENGINE_DESCRIBE(ScoreWinConditionAISearch) {}
ENGINE_DESCRIBE(CollectBellNotesWinConditionAISearch) {}
ENGINE_DESCRIBE(DestroyTilesWinConditionAISearch) {}
ENGINE_DESCRIBE(CollectTilesWinConditionAISearch) {}
ENGINE_DESCRIBE(ClearLayersWinConditionAISearch) {}

void AbstractWinConditionAISearch::Init(Ref<AbstractWinCondition> goal,
                                        Ref<AISearchController> owner) {
  winCondition = goal;
  Init(owner);
}

DestroyTilesList AbstractWinConditionAISearch::GoalEntries() const {
  DestroyTilesList entries;
  // A goal may have several conditions, each with its own list. They are joined in order with
  // duplicates kept, so lists of 2 and 3 entries give 5.
  for (const Value& condition : winCondition->GetCondition()) {
    std::ranges::copy(condition.As<DestroyTilesList>(), std::back_inserter(entries));
  }
  return entries;
}

void CollectBellNotesWinConditionAISearch::Init(Ref<AbstractWinCondition> goal,
                                                Ref<AISearchController> owner) {
  Base::Init(goal, owner);
  // Only the tile type is changed; the rest of the search's default description stays as it was.
  TileSpawnInfo bells = _search.GetDefaultTileInfo();
  bells.tileType = TileTypeAsset::Current()->GetTileByName("Bell");
  _search.Init(bells, owner);
}

void DestroyTilesWinConditionAISearch::Init(Ref<AbstractWinCondition> goal,
                                            Ref<AISearchController> owner) {
  Base::Init(goal, owner);
  // GoalEntries reads winCondition, so the base Init has to come first.
  _search.Add(GoalEntries());
}

void CollectTilesWinConditionAISearch::Init(Ref<AbstractWinCondition> goal,
                                            Ref<AISearchController> owner) {
  Base::Init(goal, owner);
  // An entry with nothing pending is kept too: one that asks for "all" may be counted later.
  for (const auto& entry : GoalEntries()) {
    const std::string& family = TileTypeAsset::Current()->GetTileFamily(entry->tileType);
    const auto familySearch = AISearchController::GetDefaultAISearch(family);
    // Null if the family has no default search or if that search is not a normal tile search. Such
    // an entry is skipped and yields no candidates.
    const auto search = familySearch ? familySearch->aiSearch.As<NormalTileAISearch>() : nullptr;
    if (!search) continue;

    // Type, colour and family follow the goal entry, and the two flags are set alike for each
    // entry. Whatever is not overwritten keeps the family's defaults.
    TileSpawnInfo description = search->GetTileInfo();
    description.tileType = entry->tileType;
    description.isByColor = entry->isByColor;
    description.tileColor = entry->tileColor;
    description.familyType = family;
    description.findTriggersIfColor = true;
    description.excludeBlocked = false;
    search->Init(description, owner);
    collectPairs.push_back({search, entry});
  }
  // Higher tile types come first, and entries of equal type keep the goal's order: 3, 7, 3 becomes
  // 7, 3, 3. Candidates are later gathered in this order.
  std::ranges::stable_sort(collectPairs, std::greater(),
                           [](const CollectTilesPair& pair) { return pair.destroyPair->tileType; });
}

AISearchResult CollectTilesWinConditionAISearch::GetWinConditionCandidates() {
  AISearchResult result;
  for (const auto& [search, entry] : collectPairs) {
    // Pending is asked on each request, so an entry that is passed over now can contribute later.
    if (entry->Pending() > 0) result.Add(search->GetCandidates());
  }
  return result;
}

void ClearLayersWinConditionAISearch::Init(Ref<AbstractWinCondition> goal,
                                           Ref<AISearchController> owner) {
  Base::Init(goal, owner);
  for (const auto& piece : BoardPieces()) {
    // Pieces with no layers left are skipped here; HandleLayerAdded brings them in if they gain
    // one.
    if (piece.Is<DynamicLayeredBoardPiece>() && piece->GetLayersLeft() > 0) {
      dynamicLayeredPiecesRemaining.insert(piece);
    }
  }
  // The scan above fills the set once, and from here on only these two handlers change it.
  DynamicLayeredBoardPiece::OnFullLayerCleared.Add(this, &Self::HandleFullLayerCleared);
  DynamicLayeredBoardPiece::OnLayerAdded.Add(this, &Self::HandleLayerAdded);
}

void ClearLayersWinConditionAISearch::HandleFullLayerCleared(Ref<Match3BoardPiece> piece,
                                                             const std::string& layerName) {
  if (layerName == kTrollPathLayer) return;
  // What the goal wants may lie under the layer that has gone.
  const auto& stack = piece.As<DynamicLayeredBoardPiece>()->Layers.Layers;
  // The cleared layer is passed over by name, whatever count it still shows. A piece with another
  // layer at 2 stays in the set, while one whose other layers are all at 0 leaves it.
  const bool hasMore = std::ranges::any_of(stack, [&](const LayerData& layer) {
    return layer.Name != layerName && layer.NumberOfLayers > 0;
  });
  if (!hasMore) dynamicLayeredPiecesRemaining.erase(piece);
}

void ClearLayersWinConditionAISearch::HandleLayerAdded(Ref<Match3BoardPiece> piece,
                                                       const std::string& layerName) {
  if (layerName != kTrollPathLayer) dynamicLayeredPiecesRemaining.insert(piece);
}

AISearchResult ClearLayersWinConditionAISearch::GetWinConditionCandidates() {
  const auto goal = winCondition.As<WinClearLayers>();
  if (!goal) return {};
  std::vector<std::string> layerNames;
  for (const auto& entry : goal->layerClearPairs) layerNames.push_back(entry->layerName);
  // The shared call needs somewhere to put its layer count, which is of no use here;
  // AreTreesWanted is the caller that reads it.
  int total = 0;
  return GetCandidatesOfLayer(layerNames, total);
}

AISearchResult ClearLayersWinConditionAISearch::GetCandidatesOfLayer(
    const std::vector<std::string>& layerNames, int& total) const {
  AISearchResult result;
  // The total counts layers while the result holds pieces: two pieces with 2 and 3 matching layers
  // give two candidates and a total of 5. It is reset first, so the caller's starting value does
  // not matter.
  total = 0;
  for (const auto& piece : dynamicLayeredPiecesRemaining) {
    const auto layered = piece.As<DynamicLayeredBoardPiece>();
    // A piece with a troll crystal adds neither a candidate nor layers, so AreTreesWanted does not
    // count its leaves.
    if (!layered || piece->GetIfBoardPieceHasTrollCrystal()) continue;
    int layers = 0;
    for (const LayerData& layer : layered->Layers.Layers) {
      if (std::ranges::count(layerNames, layer.Name) > 0) layers += layer.NumberOfLayers;
    }
    // The set holds pieces for layers of other names too, so a piece without a wanted layer drops
    // out here.
    if (layers < 1) continue;
    result.Add(piece);
    total += layers;
  }
  return result;
}

}  // namespace quillmoor
