#pragma once

#include "game/match3/specials/powerups/effects/PowerUpEffect.h"

namespace quillmoor {

/// A power-up that turns its targets into other tiles. It claims them, and refuses obstacles.
class ReplaceTilePowerUpEffect : public PowerUpEffect {
  ENGINE_TYPE(ReplaceTilePowerUpEffect, PowerUpEffect)

 public:
  void HandleTap(Ref<SceneObject> selection) override;
  void SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                   ValueList parameters) override;

 protected:
  void OnLatestEffectFinished() override;
};

/// Spawns one effect after another, each with a position offset as its last parameter.
class StaggeredPowerUpEffect : public ReplaceTilePowerUpEffect {
  ENGINE_TYPE(StaggeredPowerUpEffect, ReplaceTilePowerUpEffect)

 public:
  void Deactivate() override;
  void SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                   ValueList parameters) override;

 protected:
  virtual Vec3 NextPositionOffset() = 0;

 private:
  float _effectSpawnDelay = 1;
  int _spawnCount = 0;
};

class OrlithPowerUpEffect : public StaggeredPowerUpEffect {
  ENGINE_TYPE(OrlithPowerUpEffect, StaggeredPowerUpEffect)

 protected:
  Vec3 NextPositionOffset() override { return _positionOffset; }

 private:
  Vec3 _positionOffset{};
};

/// Uses all of its offsets before any of them again.
class TumboPowerUpEffect : public StaggeredPowerUpEffect {
  ENGINE_TYPE(TumboPowerUpEffect, StaggeredPowerUpEffect)

 protected:
  Vec3 NextPositionOffset() override;

 private:
  std::vector<Vec3> _positionOffsets;
  std::set<std::size_t> _usedPositionOffsets;
};

/// Shares the character's extra moves out at random among the tiles it makes.
class ReplaceTilePowerUpEffectAddMoves : public ReplaceTilePowerUpEffect {
  ENGINE_TYPE(ReplaceTilePowerUpEffectAddMoves, ReplaceTilePowerUpEffect)

 public:
  void Activate() override;
  void Deactivate() override;
  void SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                   ValueList parameters) override;

 private:
  int _movesToAdd = 0;
  int _powerUpUses = 0;
};

}  // namespace quillmoor
