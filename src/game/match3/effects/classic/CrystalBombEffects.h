#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/common/SelfRemovingEffect.h"

namespace quillmoor {

class CrystalBombTile;

/// The classic crystal bombs: the piece charges, leaves the board, and a trail flies to its target.
class TrailingCrystalBombEffect : public SelfRemovingEffect {
  ENGINE_TYPE(TrailingCrystalBombEffect, SelfRemovingEffect)

 public:
  Ref<SceneObject> absorbParticlesPrefab;
  Ref<SceneObject> releaseParticlesPrefab;
  float absorbTime = 0;
  Ref<SceneObject> trailPrefab;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  /// Runs after the charge. The turn waits for it, through a pending action on the piece.
  virtual Routine Attack() = 0;
  /// Takes the piece, and the one it is combined with, off the board.
  void FinishPieces();

  Ref<CrystalBombTile> _crystalBomb;

 private:
  Routine LogicChain();
};

class CrystalBombDestroyEffect : public TrailingCrystalBombEffect {
  ENGINE_TYPE(CrystalBombDestroyEffect, TrailingCrystalBombEffect)

 public:
  Ref<SceneObject> impactParticlesPrefab;
  float effectTravelTime = 1;
  float timeToDestroyAfterHit = 0.2f;

 protected:
  Routine Attack() override;
};

/// Two crystal bombs: three targets at once.
class CrystalBombCrystalBombDestroyEffect : public TrailingCrystalBombEffect {
  ENGINE_TYPE(CrystalBombCrystalBombDestroyEffect, TrailingCrystalBombEffect)

 public:
  float trailTravelTime = 0;

 protected:
  Routine Attack() override;
};

/// A crystal bomb that opens its partner's area at the target.
class CarryingCrystalBombEffect : public TrailingCrystalBombEffect {
  ENGINE_TYPE(CarryingCrystalBombEffect, TrailingCrystalBombEffect)

 public:
  float trailTravelTime = 0;
  Ref<SceneObject> triggerTransform;  ///< Inactive until the area opens.

 protected:
  Routine Attack() override;
  virtual Routine OpenArea(Vec3 position) = 0;
  virtual bool SparesTimeBombs() const { return false; }
  static void ShowAt(Ref<SceneNode> part, Vec3 position);

 private:
  TileList tilesToDestroy;
};

class CrystalBombBombDestroyEffect : public CarryingCrystalBombEffect {
  ENGINE_TYPE(CrystalBombBombDestroyEffect, CarryingCrystalBombEffect)

 public:
  Ref<SceneObject> bombParticles;
  float explosionSpreadTime = 0.2f;
  float delayAfterExplosionSpread = 0.2f;

 protected:
  Routine OpenArea(Vec3 position) override;
  bool SparesTimeBombs() const override { return true; }
};

/// Its launch parameter says whether the line is a column.
class CrystalBombDirectionalDestroyEffect : public CarryingCrystalBombEffect {
  ENGINE_TYPE(CrystalBombDirectionalDestroyEffect, CarryingCrystalBombEffect)

 public:
  Ref<ParticleSystem> mainParticleSystem;
  Ref<ParticleSystem> secondParticleSystem;
  float scaleSpeed = 15.5f;
  float durationOffset = 0;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  Routine OpenArea(Vec3 position) override;

 private:
  bool isVertical = false;
};

}  // namespace quillmoor
