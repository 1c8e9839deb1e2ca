#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What a character throws at a tile. A subclass fits its curve to the way.
class AbstractPowerUpDestroyEffectProjectile : public Component {
  ENGINE_TYPE(AbstractPowerUpDestroyEffectProjectile, Component)

 public:
  Event<> OnFlightFinished;

  virtual void Init(Ref<Transform> targetTransform) = 0;

 protected:
  void Start() override;

  Ref<BezierCurveAnimator> _bezierCurveAnimator;
};

/// Its curve runs from (0, 0, 0) to (1, 1, 1).
class OrlithPowerUpDestroyEffectProjectile : public AbstractPowerUpDestroyEffectProjectile {
  ENGINE_TYPE(OrlithPowerUpDestroyEffectProjectile, AbstractPowerUpDestroyEffectProjectile)

 public:
  void Init(Ref<Transform> targetTransform) override;
};

/// Its curve runs one unit along y.
class TumboPowerUpDestroyEffectProjectile : public AbstractPowerUpDestroyEffectProjectile {
  ENGINE_TYPE(TumboPowerUpDestroyEffectProjectile, AbstractPowerUpDestroyEffectProjectile)

 public:
  void Init(Ref<Transform> targetTransform) override;
};

}  // namespace quillmoor
