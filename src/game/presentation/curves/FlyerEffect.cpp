/*
 * Launches a sprite either straight into its flight or through a tweened burst whose completion
 * starts that flight. The destination is stored first because a burst needs it later. Each stage
 * raises its own event with the flyer as argument.
 */
#include "game/presentation/curves/FlyerEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(FlyerEffect) { ENGINE_FIELDS(_burstDuration, _burstDistance, _deviationAmount); }

void FlyerEffect::StartFlyerEffect(Vec3 origin, const FlyerParams& flyerParams, bool burst) {
  transform->SetPosition(origin);
  _flyDestination = flyerParams.destination;
  SetSprite(flyerParams.sprite);
  _burst = burst;
  _burst ? Burst() : Fly();
}

Vec2 FlyerEffect::GetBurstDirection() const {
  const float angle = float(Random::Cosmetic().Range(0, 360)) * kDegToRad;
  return {std::cos(angle), std::sin(angle)};
}

float FlyerEffect::Deviation() const {
  // An amount of 0.2 gives a factor between 0.8 and 1.2; distance and duration each draw their
  // own.
  return 1 + Random::Cosmetic().Range(-_deviationAmount, _deviationAmount);
}

void FlyerEffect::Burst() {
  const Vec3 direction{GetBurstDirection(), 0};
  const Vec3 end = transform->Position() + direction * GetBurstDistance();
  tween::Move(this, end, GetBurstDuration()).SetEase(Ease::OutCubic).OnComplete(this, [this] {
    Fly();
    OnFlyerBurstcomplete(this);
  });
}

void FlyerEffect::Fly() {
  Move(transform->Position(), _flyDestination, [this] {
    // Resetting before the event lets a listener start the flyer again without having that undone.
    Reset();
    OnFlyerFlightComplete(this);
  });
}

}  // namespace quillmoor
