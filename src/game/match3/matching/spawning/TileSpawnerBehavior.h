#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

/// Refills its cell: makes a tile one step upstream, behind a mask, and lets it fall in. It draws
/// on the board's queue of special tiles, then its first-time rules, then its regular rules.
class TileSpawnerBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(TileSpawnerBehavior, BoardPieceBehavior)

 public:
  static constexpr const char* TOP_SPAWN_MASK_PREFAB_PATH =
      "Match3Engine/Board/BoardPieces/TileSpawnerMask";
  static constexpr float MASK_Z_OFFSET = -1.5f;
  static constexpr float TILE_SPAWN_INITIAL_Z_PLACEMENT = 3;

  static inline Event<Ref<AbstractTile>> OnSpawnedTile;
  static inline std::vector<Ref<TileSpawnerBehavior>> allTileSpawners;
  /// Pauses every spawner.
  static inline bool forceStopSpawn = false;

  SpawnRuleList firstTimeSpawnRules;  ///< One tile each, front to back.
  SpawnRuleList tileSpawnRules;       ///< Used in turn.
  int currentSpawnRuleIdx = 0;
  /// Names the kinds of special tile that this spawner may take from the board's queue.
  Shared<TileSpawnRule> specialSpawnRule = MakeShared<TileSpawnRule>();
  bool canSpawnMissionTiles = true;
  bool isSpawning = false;

  void InitBehavior() override;
  void DestroyBehavior() override;
  std::string GetBoardPieceBehaviorName() const override { return "TileSpawner"; }

  /// Gives a spawner without rules one that makes plain tiles of any colour.
  void Reset();
  /// Adopts the regular rules.
  void Restart();
  /// Whether the level left the choice of colours to the board.
  bool HasStandardRandomRule() const;
  /// Puts a spawner with the same rules on another cell.
  void CopyTo(Ref<Match3BoardPiece> piece) const;

  bool CanSpawn() const;
  void LaunchSpawn();
  bool SpawnByCommonSpawnerRule();
  bool SpawnByNormalSpawnerRule();
  bool SpawnNewTile(Shared<TileSpawnRule> spawnRule);
  void EndTileQueue(Ref<AbstractTile> nextTile);
  void FreeLastSpawnedTile();
  bool ContainsSpecialSpawnTileType(int tileType) const;
  std::vector<int> GetTileSpawnerSpawnColors() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void PlaceMask();
  void HandleOnTileStartedLeavingBoardPiece(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile);
  void HandleOnTileLandedOnFirstPiece(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnWinGame();
  void TrySpawn();
  Routine WaitToSpawnIfNeeded();

  Ref<Transform> _topSpawnMaskTransform;
  Vec3 _spawnPoint{};
  Ref<AbstractTile> _lastSpawnedTile;  ///< Until it has landed in the cell.
  RoutineHandle _spawnRoutine;
  int _localNormalTilesCountBeforeSpawn = 0;
  bool _isFirstSpecialSpawnInThisTurn = true;
  bool _isSpawnerInit = false;
  bool _isShuffling = false;
};

}  // namespace quillmoor
