/*
 * Turns the goals of a level into lists of board targets. A goal search receives its goal and
 * controller through the two-argument Init and then answers GetCandidates, which passes straight
 * on to GetWinConditionCandidates. Several goals need no more than a ready-made search, which the
 * wrapper template holds and asks. The collect goal instead pairs searches with goal entries, and
 * the layer goal keeps an ordered set of pieces.
 */
#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/specials/targeting/searches/DropTileAISearch.h"
#include "game/match3/specials/targeting/searches/MechanicSearches.h"

namespace quillmoor {

/// Finds the places that bring one goal nearer.
class AbstractWinConditionAISearch : public AbstractAISearch {
  ENGINE_TYPE(AbstractWinConditionAISearch, AbstractAISearch)

 public:
  Ref<AbstractWinCondition> winCondition;

  using Base::Init;
  // Sits beside the inherited one-argument Init. Without the using line above, this overload would
  // hide that one.
  virtual void Init(Ref<AbstractWinCondition> goal, Ref<AISearchController> owner);
  virtual AISearchResult GetWinConditionCandidates() = 0;
  // Final, so that a goal search can change its answer through GetWinConditionCandidates alone.
  AISearchResult GetCandidates() final { return GetWinConditionCandidates(); }

 protected:
  std::vector<Shared<DestroyTilesPair>> GoalEntries() const;
};

/// A goal that is served by one search as it stands.
template <class Search>
class WrappingGoalSearch : public AbstractWinConditionAISearch {
 public:
  AISearchResult GetWinConditionCandidates() override { return _search.GetCandidates(); }

 protected:
  // Held by value, so Search must be default constructible. Candidates are judged by this object's
  // own IsValidTarget, not by that of the goal search around it.
  Search _search;
};

class HiddenTilesWinConditionAISearch : public WrappingGoalSearch<HiddenTileAISearch> {
  // The engine type skips the template in between, which declares none of its own.
  ENGINE_TYPE(HiddenTilesWinConditionAISearch, AbstractWinConditionAISearch)
};

class SpreadCarpetWinConditionAISearch : public WrappingGoalSearch<ButterflyCarpetTileAISearch> {
  ENGINE_TYPE(SpreadCarpetWinConditionAISearch, AbstractWinConditionAISearch)
};

// Aims at what blocks the drop items, not at the items themselves.
class DropperWinConditionAISearch : public WrappingGoalSearch<DropTileAISearch> {
  ENGINE_TYPE(DropperWinConditionAISearch, AbstractWinConditionAISearch)
};

class IlluminableWinConditionAISearch : public WrappingGoalSearch<IlluminableAISearch> {
  ENGINE_TYPE(IlluminableWinConditionAISearch, AbstractWinConditionAISearch)
};

// The wrapped search starts without a description, so it falls back to its default, the normal
// tiles.
class ScoreWinConditionAISearch : public WrappingGoalSearch<NormalTileAISearch> {
  ENGINE_TYPE(ScoreWinConditionAISearch, AbstractWinConditionAISearch)
};

class CollectBellNotesWinConditionAISearch : public WrappingGoalSearch<BlockerTileAISearch> {
  ENGINE_TYPE(CollectBellNotesWinConditionAISearch, AbstractWinConditionAISearch)

 public:
  // The wrapped search is built before the goal is known, so whatever depends on the goal can
  // enter it here at the earliest.
  void Init(Ref<AbstractWinCondition> goal, Ref<AISearchController> owner) override;
};

class DestroyTilesWinConditionAISearch : public WrappingGoalSearch<DestroyTilePairAISearch> {
  ENGINE_TYPE(DestroyTilesWinConditionAISearch, AbstractWinConditionAISearch)

 public:
  void Init(Ref<AbstractWinCondition> goal, Ref<AISearchController> owner) override;
};

/// The tiles of a collect goal's unfinished entries, the highest kinds, and so obstacles, first.
class CollectTilesWinConditionAISearch : public AbstractWinConditionAISearch {
  ENGINE_TYPE(CollectTilesWinConditionAISearch, AbstractWinConditionAISearch)

 public:
  void Init(Ref<AbstractWinCondition> goal, Ref<AISearchController> owner) override;
  AISearchResult GetWinConditionCandidates() override;

 private:
  // Ties a search to the goal entry it serves, so that the entry's progress and its tiles stay
  // together.
  struct CollectTilesPair {
    Shared<AbstractAISearch> aiSearch;
    Shared<DestroyTilesPair> destroyPair;
  };

  std::vector<CollectTilesPair> collectPairs;
};

/// The cells that still have a layer which the goal wants, in the order in which they got it.
class ClearLayersWinConditionAISearch : public AbstractWinConditionAISearch {
  ENGINE_TYPE(ClearLayersWinConditionAISearch, AbstractWinConditionAISearch)

 public:
  void Init(Ref<AbstractWinCondition> goal, Ref<AISearchController> owner) override;
  AISearchResult GetWinConditionCandidates() override;
  /// `total` becomes the number of those layers on the board.
  AISearchResult GetCandidatesOfLayer(const std::vector<std::string>& layerNames, int& total) const;

 private:
  void HandleFullLayerCleared(Ref<Match3BoardPiece> piece, const std::string& layerName);
  void HandleLayerAdded(Ref<Match3BoardPiece> piece, const std::string& layerName);

  OrderedSet<Ref<Match3BoardPiece>> dynamicLayeredPiecesRemaining;
};

}  // namespace quillmoor
