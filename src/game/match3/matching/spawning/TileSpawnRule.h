#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class TileSpawnerBehavior;

/// One choice of a spawn rule: a kind of tile, its weight and its colour.
class RuleEntry : public Object {
  ENGINE_TYPE(RuleEntry, Object)

 public:
  static constexpr int DEFAULT_SPAWN_WEIGHT = 10;

  /// The tile types that are known to spawn; every kind of special tile adds itself.
  static inline std::vector<int> tileSpawnType{0, 1, 2, 4, 3, 5};

  RuleEntry() = default;
  RuleEntry(int spawnType, int weight, int color = 0, bool randomColor = true);

  Ref<AbstractTile> tileToSpawn;  ///< A template; nothing means a plain tile.
  int spawnWeight = DEFAULT_SPAWN_WEIGHT;
  bool isTrigger = false;
  bool isNotNormalNorTrigger = false;
  int color = 0;
  bool randomColor = true;
  /// How many other tiles a spawner makes between two of these in one turn.
  int normalTilesSpawnedBeforeSpawnInSameTurn = 1;

  /// An entry that was given no type takes it from `InitRuleEntry`.
  int RuleTileType();
  void SetRuleTileType(int spawnType) { _spawnType = spawnType; }
  /// Takes the type from the template, and resets the weight.
  void InitRuleEntry();
  /// Drawn afresh at every call when the colour is random.
  int RuleTileColor() const;
  /// The same type, and the same colour or a random one on either side.
  bool Equals(RuleEntry& other);

 private:
  int _spawnType = -1;
};

/// A weighted list of what may spawn.
class TileSpawnRule : public Object {
  ENGINE_TYPE(TileSpawnRule, Object)

 public:
  /// Set by a live event that may put a collectible in the place of a plain tile during play.
  static inline Delegate<Ref<AbstractTile>&> collectibleSupplier;

  TileSpawnRule() = default;
  explicit TileSpawnRule(RuleEntryList entries) : ruleEntries(std::move(entries)) {}

  RuleEntryList ruleEntries;
  /// The spawner whose list the rule is in; the spawner sets it.
  Ref<TileSpawnerBehavior> owner;
  /// The tiles it may still make for its owner; no limit when 0 or less.
  int numberOfExecutions = -1;
  bool isTileIgnoredByAntiMatchSystems = false;
  bool isEmptyTile = false;  ///< As a cell's first-tile rule: the cell starts empty.

  Shared<RuleEntry> spawnedEntry;
  int spawnedType = -1;
  int spawnedColor = 0;

  /// Makes a tile that is on no cell yet; nothing when the rule has no entries.
  Ref<AbstractTile> SpawnNewTile(bool isBoardSetup = false);
  Shared<RuleEntry> GetRandomWeightedSpawnRule() const;
  /// Leaves its owner's list.
  void EndSpawnRule();
  /// A rule that can make only one colour is the level's wish, and its matches are not undone.
  bool ShouldSpawnedTileIgnoreAntiMatchSystems() const;
  int CalculateTotalWeights() const;

  /// An entry for each equal partner it has in `others`.
  RuleEntryList CompareRuleEntries(const RuleEntryList& others) const;
  static int GetRandomTileColor();
  /// 0 when no colour is left.
  static int GetRandomTileColorDifferentFrom(const std::vector<int>& ignoreTileColors);
};

using SpawnRuleList = std::vector<Shared<TileSpawnRule>>;

}  // namespace quillmoor
