/*
 * Moves a projectile in a straight line and reports when it is done. Init must come before
 * StartMovement, which the clip calls, because it sets the direction of the flight. The end comes
 * either from the tween or from OnTriggerEnter, when a stopper cuts the flight short, and both
 * report through OnMovementComplete.
 */
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffectProjectile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/lines/PushColliders.h"
#include "game/match3/render/tiles/effects/ZRNormal_EffectsController.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDirectionalDestroyEffectBurst) { ENGINE_METHODS(SpawnDirectionalEffects); }
ENGINE_DESCRIBE(NivoraDirectionalDestroyEffectProjectile) {
  ENGINE_FIELDS(_movementDuration, _endFadeDuration, _rendererToFade, _blockedEffect, _pushCollider,
                _animationDuration, _animationIntensity, _animationDelay, _animationCurve);
  ENGINE_METHODS(StartMovement);
}

void NivoraDirectionalDestroyEffectProjectile::Init(Direction direction, int projectileCount) {
  if (direction == Direction::Vertical) transform->Rotate({0, 0, 90});
  // A direction that is neither vertical nor horizontal gives zero: the projectile stays put but
  // still reports its end.
  _movementDirection = direction == Direction::Vertical     ? kUp
                       : direction == Direction::Horizontal ? kRight
                                                            : kZero;
  if (projectileCount > 0) _movementDirection = -_movementDirection;
  if (_rendererToFade) _rendererToFade->flipX = projectileCount > 0;
  if (_pushCollider) _pushCollider->SetDirection(projectileCount);
}

void NivoraDirectionalDestroyEffectProjectile::StartMovement() {
  const Vec3 end = transform->LocalPosition() + _movementDirection * MOVEMENT_DISTANCE;
  _movementTweener = tween::LocalMove(this, end, _movementDuration)
                         .SetEase(Ease::Linear)
                         .OnComplete(this, &Self::OnMovementComplete);
  if (!_rendererToFade) return;
  // The fade ends together with the flight: with 0.4 and 0.1 it starts at 0.3. It must not be
  // longer than the flight, or the delay turns negative.
  _fadeTweener =
      tween::Fade(_rendererToFade, 0, _endFadeDuration).Delay(_movementDuration - _endFadeDuration);
}

void NivoraDirectionalDestroyEffectProjectile::OnTriggerEnter(Ref<Collider> other) {
  const auto stopper = other->GetComponent<ICraftedSpecialStopper>();
  if (stopper && stopper->WillBlockCraftedEffectPropagation()) {
    EffectVisuals::Burst(_blockedEffect, other->transform->Position());
    // Both tweens stop and the collider goes off before the end is reported by hand, so that
    // neither the tween nor another stopper reports it again.
    _movementTweener.Kill();
    _fadeTweener.Kill();
    GetComponent<Collider>()->SetEnabled(false);
    OnMovementComplete();
  }
  if (const auto wobble = NivoraDirectionalPushCollider::TileEffectsOf(other)) {
    wobble->PlaySecondaryScaleAnimation(_animationDuration, _animationIntensity, _animationDelay,
                                        _animationCurve);
  }
}

}  // namespace quillmoor
