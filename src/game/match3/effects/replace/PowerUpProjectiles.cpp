/*
 * Fits a projectile's curve to its target by scaling or aiming the animator, and passes the
 * animator's finish on as the projectile's own event.
 */
#include "game/match3/effects/replace/PowerUpProjectiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/presentation/curves/BezierCurveAnimator.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractPowerUpDestroyEffectProjectile) { ENGINE_FIELDS(_bezierCurveAnimator); }
ENGINE_DESCRIBE(OrlithPowerUpDestroyEffectProjectile) {}
ENGINE_DESCRIBE(TumboPowerUpDestroyEffectProjectile) {}

void AbstractPowerUpDestroyEffectProjectile::Start() {
  _bezierCurveAnimator->OnBezierAnimatorFinished.Add(this, [this] { OnFlightFinished(); });
}

void OrlithPowerUpDestroyEffectProjectile::Init(Ref<Transform> targetTransform) {
  // The curve ends at (1, 1, 1), so the scale is the way itself: from (1, 2, 0) to (4, 0, 0) it is
  // (3, -2, 0).
  _bezierCurveAnimator->transform->SetLocalScale(targetTransform->Position() -
                                                 transform->Position());
}

void TumboPowerUpDestroyEffectProjectile::Init(Ref<Transform> targetTransform) {
  EffectVisuals::Aim(this, _bezierCurveAnimator, targetTransform->Position());
}

}  // namespace quillmoor
