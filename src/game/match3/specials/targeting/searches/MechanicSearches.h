#pragma once

#include "game/match3/specials/targeting/searches/AbstractAISearch.h"

namespace quillmoor {

/// The cells of coverers, except those that crystal bombs seek in other ways or cannot hurt.
class AuxiliarPanelAISearch : public AbstractAISearch {
  ENGINE_TYPE(AuxiliarPanelAISearch, AbstractAISearch)

 public:
  AISearchResult GetCandidates() override;
};

/// Where carpet has yet to spread: under blockers, else under plain tiles and super chargers.
class ButterflyCarpetTileAISearch : public AbstractAISearch {
  ENGINE_TYPE(ButterflyCarpetTileAISearch, AbstractAISearch)

 public:
  AISearchResult GetCandidates() override;
};

/// The cells that still cover a buried symbol.
class HiddenTileAISearch : public AbstractAISearch {
  ENGINE_TYPE(HiddenTileAISearch, AbstractAISearch)

 public:
  static constexpr const char* HIDDEN_TILE_NAME = "HiddenTile";

  AISearchResult GetCandidates() override;
};

/// The cells with a layer left.
class IlluminableAISearch : public AbstractAISearch {
  ENGINE_TYPE(IlluminableAISearch, AbstractAISearch)

 public:
  static constexpr const char* ILLUMINABLE_NAME = "Illuminable";

  AISearchResult GetCandidates() override;
};

/// The tiles of the first unfinished goal entry that has any on the board.
class DestroyTilePairAISearch : public AbstractAISearch {
  ENGINE_TYPE(DestroyTilePairAISearch, AbstractAISearch)

 public:
  std::vector<Shared<DestroyTilesPair>> destroyTilePairs;

  virtual void Add(Shared<DestroyTilesPair> entry);
  virtual void Add(const std::vector<Shared<DestroyTilesPair>>& entries);
  AISearchResult GetCandidates() override;
};

/// What targeting needs of a board character's listener or collect action. Those components
/// implement it, and the two searches below find them in the scene.
class IBoardCharacterTargets {
 public:
  virtual ~IBoardCharacterTargets() = default;

  /// The cell at which the character is hit, while it still counts hits.
  virtual Ref<Match3BoardPiece> GetPieceToHit() const { return nullptr; }
  /// What the character asks the player to collect.
  virtual Shared<DestroyTilesPair> GetTilesToCollect() const { return nullptr; }
};

/// The cells of the board characters that can still be hit.
class CharacterAISearch : public AbstractAISearch {
  ENGINE_TYPE(CharacterAISearch, AbstractAISearch)

 public:
  std::vector<Ref<IBoardCharacterTargets>> characterListeners;

  void Init(Ref<AISearchController> owner) override;
  bool IsValidTarget(Ref<Match3BoardPiece> piece) const override;
  AISearchResult GetCandidates() override;
};

/// The tiles that board characters ask for.
class CollectRecipeAISearch : public AbstractAISearch {
  ENGINE_TYPE(CollectRecipeAISearch, AbstractAISearch)

 public:
  DestroyTilePairAISearch destroyTileSearch;

  static std::vector<Shared<DestroyTilesPair>> FindRecipes();
  void Init(Ref<AISearchController> owner) override;
  AISearchResult GetCandidates() override { return destroyTileSearch.GetCandidates(); }
};

}  // namespace quillmoor
