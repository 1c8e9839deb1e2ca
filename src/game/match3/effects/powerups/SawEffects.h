#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

class DestroyEffectDetector;

/// A saw whose clip carries a volume across the board; it destroys tiles as it meets them.
class SawDestroy : public ZRDestroyEffect {
  ENGINE_TYPE(SawDestroy, ZRDestroyEffect)

 public:
  Ref<SceneObject> sawObject;
  float animDuration = 3;  ///< Of one pass.

 protected:
  void Awake() override;
  virtual void Cut(Ref<AbstractTile> tile);
  /// Shows the saw at `position`, turned about x by the first parameter.
  void Launch(Vec3 position, const ValueList& parameters);

  Ref<TilesTriggerListener> triggerListener;
};

/// One pass along the target's row.
class DirectionalSawDestroy : public SawDestroy {
  ENGINE_TYPE(DirectionalSawDestroy, SawDestroy)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Cut(Ref<AbstractTile> tile) override;
};

/// A pass along the target's row, then one along its column. The target may be a bare cell, given
/// as the second parameter.
class CrossDirectionalSawDestroy : public SawDestroy {
  ENGINE_TYPE(CrossDirectionalSawDestroy, SawDestroy)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  bool IsSecondSaw() const { return sawsLaunchedCounter == 1; }

 private:
  Routine RunPasses(Vec3 changeToVerticalPos);

  int sawsLaunchedCounter = 0;
};

/// Takes aim at one tile, or at the cell given as the second parameter, and shoots it.
class BlasterDestroy : public ZRDestroyEffect {
  ENGINE_TYPE(BlasterDestroy, ZRDestroyEffect)

 public:
  Ref<SceneObject> blasterAimObject;
  Ref<SceneObject> smokeObject;
  float animDuration = 3;
  float postShotWait = 1;
  float cameraShakeDuration = 0.5f;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void LateUpdate() override;

 private:
  Routine LogicChain();
  void Shoot();

  Ref<Match3BoardPiece> targetPiece;
  Ref<DestroyEffectDetector> detector;
};

}  // namespace quillmoor
