#pragma once

#include "game/match3/specials/targeting/AISearchResult.h"

namespace quillmoor {

class AbstractAISearch;
class AbstractBoardRenderer;

/// A search and its place in a list; lower runs first.
struct AISearchPriority {
  int searchPriority = 0;
  Shared<AbstractAISearch> aiSearch;
  std::string debugName;
};

/// Picks what an effect hits when the player does not. It keeps one search for each goal and one
/// for each mechanic of the board. A target that it chooses is marked so that it is not chosen
/// twice; whoever asked clears the mark. Its bodies lie in one file for each heading below.
class AISearchController : public Component {
  ENGINE_TYPE(AISearchController, Component)

 public:
  using Options = const AISearchData&;

  /// In darkness, spawn zones count only with this many zone cells and lit cells.
  static constexpr int CURRENT_PRE_BOOST_LIMIT = 5;

  // Searches and choice.

  void BoardFinishedSetup(Ref<AbstractBoardRenderer> sender);
  /// For a mechanic that starts. An unknown name, or a search that is there already, is ignored.
  void AddLevelAISearch(std::string_view aiSearchName);
  static std::optional<AISearchPriority> GetDefaultAISearch(std::string_view name);
  static std::optional<AISearchPriority> GetWinConditionSearchPriority(
      Ref<AbstractWinCondition> goal);
  bool ExistAISearchInPriority(const Shared<AbstractAISearch>& search) const;
  void SortPriorityList();
  std::vector<Shared<AbstractAISearch>> GetLevelAISearches() const;

  /// From the first of the named searches that finds anything, else a plain tile.
  AISearchTarget GetTarget(const std::vector<std::string>& priorityAI, Options searchData = {});
  AISearchTarget GetGenericNormalTarget(Options searchData = {});
  static AISearchTarget GetTargetFromResult(AISearchResult result, Options searchData = {});
  /// All that the goals want; what two of them want is listed twice.
  TileList GetWinConditionSearchTargets();
  PieceList GetWinConditionSearchTargetBoardPieces();

  // Crystal bombs.

  /// Tries the four below, in order.
  AISearchTarget GetCrystalBombTarget(Options searchData = {});
  AISearchTarget GetLevelPriorityTarget();
  AISearchTarget GetWinConditionTarget(Options searchData, bool addSecondSearchTargets);
  AISearchTarget GetLevelDeferredTarget();
  AISearchTarget GetDefaultTarget(Options searchData = {});

  // Boosts. Nothing in these lists is marked.

  AISearchResult GetValidBoostTargets(std::string_view boostType, bool useSpawnZones);
  AISearchResult GetAllPreLevelBoostTargets(std::string_view boostType, bool useSpawnZones);
  static AISearchResult GetIcePickTargets();
  static AISearchResult GetCrossClearTargets();
  static AISearchResult GetDefaultBoostTargets();

  // Power-ups.

  int GetPowerUpTargetCount();
  /// A plain tile that no goal needs, else a blocker, else a power piece.
  AISearchTarget GetStandardPowerUpTarget(Options searchData = {});
  AISearchTarget GetTriggerTilesNeighborTarget(Options searchData = {});
  AISearchTarget GetTileNextToAPowerUpSpawnedTile(const std::vector<AISearchTarget>& spawnedTiles,
                                                  Options searchData = {});
  AISearchTarget GetTileByTypeWithDefaultFallback(int tileType, int tileColor, bool isSpecificColor,
                                                  Options searchData = {});
  AISearchTarget GetTargetFromCustomSearchWithNormalSearchFallback(std::string_view name,
                                                                   Options searchData = {});
  AISearchTarget GetNonWinConditionNormalPowerUpTarget(Options searchData = {});
  AISearchTarget GetBlockerTilePowerUpTarget(Options searchData = {});
  AISearchTarget GetTriggerTilePowerUpTarget(Options searchData = {});
  AISearchResult GetNonWinConditionNormalPowerUpSearchResults();
  AISearchResult GetBlockerTilePowerUpSearchResults();
  AISearchResult GetTriggerTilePowerUpSearchResults();
  AISearchResult CullPowerUpSearchResults(AISearchResult result) const;

  // Projectiles.

  AISearchTarget GetMonolithPowerUpTarget();
  AISearchTarget GetSurpriseBoxAITarget();
  /// Claims the tile instead of marking it.
  Ref<AbstractTile> GetSplittersTarget();
  TileList GetPossibleSplitterTileTargets();
  int GetPossibleSplitterTargetsCount();
  bool IsBoardPieceOffLimitsForSplitters(Ref<Match3BoardPiece> piece);
  static void AddTileToCurrentlyTargetedSet(Ref<AbstractTile> tile);
  static bool IsTileCurrentlyTargeted(Ref<AbstractTile> tile);
  static void RemoveTileFromCurrentlyTargetedSet(Ref<AbstractTile> tile);

 protected:
  void Awake() override;

 private:
  void RegisterGoalSearches();
  void RegisterTileSearches();
  bool TryAppendLevelSearch(std::string_view name);
  /// Chooses among what is neither claimed, dark nor fogged.
  static AISearchTarget ChooseTargetable(AISearchResult result, Options searchData);
  AISearchResult GetGoalCandidates(bool withCarpet = true);
  bool AreTreesWanted() const;
  TileList GetProjectileCandidates();

  static inline TileList _currentlyTargetedSplitterTiles;

  std::vector<AISearchPriority> _winConditionsAISearches;
  std::vector<AISearchPriority> _priorityAISearches;
};

}  // namespace quillmoor
