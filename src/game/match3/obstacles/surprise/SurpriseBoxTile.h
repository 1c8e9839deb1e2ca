/*
 * Declares a blocker tile whose opening starts a volley that can outlast it. The firing routines
 * are static and take the shared Volley, so they hold no pointer to the box except the reference
 * inside it. The Override fields set one box apart from the level's configuration.
 */
#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class MonolithProjectile;
class SurpriseBoxController;
class SurpriseBoxTileRenderer;

/// A wrapped box that bursts open with its last layer and sends new tiles, by projectile, to
/// cells that the targeting chooses.
class SurpriseBoxTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SurpriseBoxTile, MatchAwareBlockerTile)

 public:
  Shared<TileSpawnRule> OverrideSpawnRule;
  bool OverrideNumLayers = false;
  // Counts only from 1 up.
  int OverrideSpawnCount = -1;

  bool isDestroyed() const { return _isDestroyed; }
  bool isSpawningTiles() const { return _isSpawningTiles; }

  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;

 protected:
  void InitRenderer() override;
  void HittingTile() override;

 private:
  struct Volley;

  static Routine Fire(std::shared_ptr<Volley> volley);
  static void Lock(Volley& volley, Ref<AbstractTile> tile);
  static Routine Launch(std::shared_ptr<Volley> volley, float delay, Ref<Match3BoardPiece> piece,
                        Ref<AbstractTile> tile);
  static Routine SpawnTile(std::shared_ptr<Volley> volley, Ref<Match3BoardPiece> piece);
  Ref<SurpriseBoxController> FindController() const;

  // Cells with a projectile on its way, for all boxes; each launch must take its own cell out
  // again.
  static inline std::set<Ref<Match3BoardPiece>> _targetedBoardPieces;

  float _delayAfterImpactBurstToSpawnTile = 0.1f;
  float _spawnTileDelay = 0.5f;
  float _delayBetweenSpawns = 0.25f;
  // Seconds an opened box stays before its destruction goes on.
  float _destroyDelay = 0.5f;

  bool _isSpawningTiles = false;
  bool _isGameWon = false;
  bool _isDestroyed = false;
  Ref<SurpriseBoxTileRenderer> _renderer;
  Ref<SurpriseBoxController> _controller;
};

}  // namespace quillmoor
