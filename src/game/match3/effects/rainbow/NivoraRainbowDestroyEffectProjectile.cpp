/*
 * Sends a spark along a noisy path to one fixed point, then leaves an effect there, raises a flag
 * that can be polled and fires an event.
 */
#include "game/match3/effects/rainbow/NivoraRainbowDestroyEffectProjectile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraRainbowDestroyEffectProjectile) {
  ENGINE_FIELDS(_flySpeed, _fxToPlayWhenProjectileReachesDestination, _noiseAmount, _scrollScale);
}

void NivoraRainbowDestroyEffectProjectile::FlyTo(Vec3 destination) {
  const Vec3 start = transform->Position();
  // The time follows from the distance: at the default speed of 10, a target 5 units away takes
  // 0.5 seconds.
  const float seconds = Distance(start, destination) / _flySpeed;
  KelvaneUtils::DOMoveNoise(transform, start, destination, seconds, _noiseAmount, _scrollScale)
      .OnComplete(this, &Self::Arrive);
}

void NivoraRainbowDestroyEffectProjectile::Arrive() {
  EffectVisuals::Attach(_fxToPlayWhenProjectileReachesDestination, transform);
  _reachedDestinationLocation = true;
  OnProjectileReachedDestination();
}

void NivoraRainbowDestroyEffectProjectile::StopParticleSystem() {
  EffectVisuals::StopParticles(this);
}

}  // namespace quillmoor
