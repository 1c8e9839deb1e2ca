/*
 * Declares the monolith's setup data and the state that ties its hit countdown to its volleys.
 * HitMonolith drives both: hits lower _hitsRemainingToSpawn, and a volley raises _isSpawningTiles
 * until _tilesWaitingToSpawn is back to zero. The pieces under fire are shared by all monoliths,
 * while the locked tiles belong to one.
 */
#pragma once

#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class MonolithProjectile;
class MonolithRenderer;

struct MonolithConfiguration : MatchAwareBoardCovererConfiguration {
  int monolithType = 0;
  int hitsToSpawn = 3;
  // From hitsToSpawn - 1 upwards, the very first hit fires a volley: 3 - 2 leaves 1.
  int startingHits = 0;
  int tilesToSpawnCount = 1;
};

/// A standing stone that charges up with hits and, charged, shoots tiles of its own colour onto
/// the board; it never leaves, and charges again after each volley.
class Monolith : public MatchAwareBoardCoverer {
  ENGINE_TYPE(Monolith, MatchAwareBoardCoverer)

 public:
  static constexpr const char* RENDERER_ADDRESSABLES_PATH =
      "Match3/Tiles/Renderers/NVTileRenderer_Monolith_{}.prefab";
  // Spawns the tile named SuperCharger in place of a normal one.
  static constexpr int SUPER_CHARGER_MONOLITH_TYPE = 2;
  static constexpr int MAX_ATTEMPTS_TO_SPAWN_NOT_ON_SAME_COLOR = 10;

  void InitComponent(const MonolithConfiguration& configuration);
  int HitsRemaining() const override { return _hitsRemainingToSpawn; }
  bool ShouldBlockCarpetSpread() const override { return true; }
  void HitMonolith(TrayHitDirection hitDirection);
  bool isSpawningTiles() const { return _isSpawningTiles; }
  int tileColorToSpawn() const { return _tileColorToSpawn; }

 protected:
  void OnDestroy() override;
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                 Ref<ZRDestroyEffect> effect) override;

 private:
  Routine SpawnProjectiles();
  Routine SpawnProjectile(float spawnDelay, Ref<Match3BoardPiece> target, Ref<AbstractTile> tile);
  Routine SpawnTile(Ref<Match3BoardPiece> target);
  void LockTile(Ref<AbstractTile> tile);

  // Static, so that two monoliths can't aim at the same piece; an entry lasts from the choice
  // until the projectile is done.
  static inline std::set<Ref<Match3BoardPiece>> _targetedBoardPieces;

  float _delayAfterImpactBurstToSpawnTile = 0.1f;
  float _spawnTileDelay = 0.25f;
  Ref<MonolithRenderer> _monolithRenderer;
  MonolithConfiguration _monolithConfiguration;
  int _hitsRemainingToSpawn = 0;
  bool _isInit = false;
  bool _isSpawningTiles = false;
  bool _isGameWon = false;
  int _tilesWaitingToSpawn = 0;
  int _tileTypeToSpawn = 0;
  int _tileColorToSpawn = 1;
  int _attemptsToSpawnButOnlySameColorFound = 0;
  // Released together when the volley's last tile is in place.
  TileList _lockedTiles;
};

}  // namespace quillmoor
