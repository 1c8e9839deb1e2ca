/*
 * Wraps a flight run by the base class with the upkeep of a sprite and its ribbon, showing both
 * afresh at the start and letting the ribbon outlast the sprite at the end.
 */
#include "game/presentation/curves/BezierTrailParticle.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/trails/QuormTrailRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(BezierTrailParticle) {
  ENGINE_FIELDS(_trailRenderer, _disableSpriteRendererOnComplete, _spriteRenderer);
}

void BezierTrailParticle::SetSprite(Shared<Sprite> sprite) { _spriteRenderer->sprite = sprite; }

void BezierTrailParticle::Move(Vec3 startPosition, Vec3 endPosition, Action<> onComplete,
                               Action<float, float> onUpdate) {
  _spriteRenderer->SetEnabled(true);
  // Points of an earlier flight that have not yet expired would otherwise join the new ribbon.
  _trailRenderer->Clear();
  Base::Move(startPosition, endPosition, std::move(onComplete), std::move(onUpdate));
}

void BezierTrailParticle::Reset() {
  _spriteRenderer->SetEnabled(true);
  Base::Reset();
}

Routine BezierTrailParticle::FinishAnimation(Vec2 target) {
  if (_disableSpriteRendererOnComplete) _spriteRenderer->SetEnabled(false);
  co_await Base::FinishAnimation(target);
}

Routine BezierTrailParticle::Cleanup() {
  // Points expire after this many seconds, so the ribbon left behind can run out before the base
  // cleans up.
  co_await Seconds(_trailRenderer->time());
  co_await Base::Cleanup();
}

}  // namespace quillmoor
