#pragma once

#include "game/match3/specials/pieces/PowerPiece.h"

namespace quillmoor {

/// A piece that clears the area around it. One that is fired while it falls goes off where it
/// lands.
class AreaClearTile : public PowerPiece {
  ENGINE_TYPE(AreaClearTile, PowerPiece)

 public:
  bool spawnTimeBomb = false;  ///< Leaves a time bomb on its cell.

  bool CanCountForWinCondition() const override { return !spawnTimeBomb; }
  void TriggerTileAbility() override;

  void SpawnEffect() { LaunchEffect(); }
  Ref<AbstractTile> SpawnTimeBomb();
  Routine LaunchTriggerTileAbility();

 protected:
  void Start() override;
  void Remove(Reporter reporter, bool usePoints, bool useSound, bool useBulkFxSound);
};

class BombTile : public AreaClearTile {
  ENGINE_TYPE(BombTile, AreaClearTile)

 public:
  static inline Event<Ref<BombTile>> OnAnyBombTileDestroyed;  ///< As it fires.

  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
};

/// A bomb that goes off by itself. The board is not stable until it has.
class TimeBombTile : public BombTile {
  ENGINE_TYPE(TimeBombTile, BombTile)

 public:
  float timeToDetonate = 3;  ///< Seconds, counted only while it can be destroyed.

  void InitComponent() override;
  bool HasDelayedAction() const override { return true; }
  Routine Timer();
};

/// Clears the three by three cells around it, and goes on falling while it does.
class Special3x3ClearTile : public AreaClearTile {
  ENGINE_TYPE(Special3x3ClearTile, AreaClearTile)

 public:
  static inline Event<Ref<Special3x3ClearTile>> OnAnyBombTileDestroyed;  ///< As it fires.

  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
};

}  // namespace quillmoor
