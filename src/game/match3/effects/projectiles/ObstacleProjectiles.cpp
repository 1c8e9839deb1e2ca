/*
 * Gives several kinds of collected obstacle their own flight, sounds and arrival on top of
 * FakeProjectile. Overrides of the arrival handler do their bursts, sounds and goal reports first
 * and call the base last, because the base may destroy the object. Troll balls also run a second
 * curve, whose end is reported to the structure passed in.
 */
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/obstacles/quilts/QuiltsController.h"
#include "game/match3/obstacles/troll/TrollBallStructure.h"
#include "game/presentation/curves/BezierCurveAnimator.h"

namespace quillmoor {

ENGINE_DESCRIBE(FakeProjectileBell) { ENGINE_FIELDS(_fakeBellObjectiveLaunch); }
ENGINE_DESCRIBE(FakeProjectileQuilts) {
  ENGINE_FIELDS(_fakeQuiltsFirstObjectiveLaunch, _fakeQuiltsFlourishObjectiveLaunch,
                _quiltHitHudEffect, _fakeQuiltSpriteRotationLimit, _fakeQuiltSpriteScaleMax,
                _fakeQuiltSpriteScaleMin, _scaleFakeQuilt);
}
ENGINE_DESCRIBE(FakeProjectileSplitters) {
  ENGINE_FIELDS(_splittersSpriteChoices, _splittersParticleSystemsChoices, _fakePieceSplitterSounds,
                _fakeSplitterObjectiveLaunch, _fakeSplitterImpactSound);
}
ENGINE_DESCRIBE(FakeProjectileTrollBall) {
  ENGINE_FIELDS(_extraFakeTrollBezierCurveAnimatorTop, _extraFakeTrollSpriteRendererTop,
                _extraFakeTrollRotation, _fakeTrollBallHitHud);
}
ENGINE_DESCRIBE(FakeProjectileTrollCrystal) {
  ENGINE_FIELDS(_trollCrystalSpriteChoices, _spriteRendererFadeAmount, _spriteRendererFadeTime);
}
ENGINE_DESCRIBE(FakeProjectileWoodCarvingTile) { ENGINE_FIELDS(_woodCarvingTileHitHudEffect); }

void FakeProjectileQuilts::SetFakeQuiltsSpriteRenderer(Shared<Sprite> sprite) {
  _spriteRenderer->sprite = std::move(sprite);
}

void FakeProjectileQuilts::PlayFakeQuiltsObjectiveLaunch(bool startedChainReaction) {
  // The special first sound needs both a chain start and a configured key; if either is lacking,
  // the flourish sound is used.
  const bool isFirst = startedChainReaction && !_fakeQuiltsFirstObjectiveLaunch.empty();
  PlayAudioEvent(isFirst ? _fakeQuiltsFirstObjectiveLaunch : _fakeQuiltsFlourishObjectiveLaunch);
}

void FakeProjectileQuilts::StartFakeQuiltSpriteRenderer() {
  // The steps are placed in thirds of the flight. Over 1.5 seconds the quilt scales to its maximum
  // until 0.5, tilts until 1, then tilts back and scales to its minimum until 1.5.
  const float third = CurveAnimator()->animationTime() / 3;
  const Vec3 rock{0, 0, _fakeQuiltSpriteRotationLimit};
  const tween::Sequence flourish(_spriteRenderer);
  if (_scaleFakeQuilt)
    flourish.Append(tween::Scale(_spriteRenderer, _fakeQuiltSpriteScaleMax, third));
  // Inserted at fixed times, so these steps keep their places when the first scaling is left out.
  // The two turns are relative and opposite, which brings the sprite back to its starting angle.
  flourish.Insert(third, tween::LocalRotate(_spriteRenderer, rock, third).Relative())
      .Insert(2 * third, tween::LocalRotate(_spriteRenderer, -rock, third).Relative())
      .Insert(2 * third, tween::Scale(_spriteRenderer, _fakeQuiltSpriteScaleMin, third));
}

void FakeProjectileQuilts::HandleOnBezierAnimationFinished() {
  if (_quiltHitHudEffect && _quiltsController) _quiltsController->PlayRandomQuiltsHUDAudio();
  EffectVisuals::Burst(_quiltHitHudEffect, _fakeQuiltDestination);
  QuiltsCollected();
  Base::HandleOnBezierAnimationFinished();
}

Ref<Transform> FakeProjectileSplitters::GetSplitterParticle(int index) const {
  return ListExtensions::TryGetElement(_splittersParticleSystemsChoices, index);
}

void FakeProjectileSplitters::SetProperAudioCue(int currentAudioCue) {
  PlayAudioEvent(ListExtensions::TryGetElement(_fakePieceSplitterSounds, currentAudioCue));
}

void FakeProjectileSplitters::Land(float lingerSeconds) {
  // Only the sprite vanishes at once; the object stays for lingerSeconds, so that particles
  // already emitted can die out.
  if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
  EffectVisuals::StopParticles(this);
  Destroy(sceneObject, lingerSeconds);
}

void FakeProjectileTrollBall::SendFakeTrollBall(Ref<TrollBallStructure> structure,
                                                float distanceToTarget, float sendToHUDTime,
                                                int trollBallSent) {
  _trollBallSent = trollBallSent;
  const auto curve = _extraFakeTrollBezierCurveAnimatorTop;
  curve->transform->SetLocalScale(curve->transform->LocalScale() + kUp * distanceToTarget);
  // Extends the curve's own time and must precede the tween below, which reads the sum: 0.5 and
  // 0.3 seconds make both flight and turn last 0.8.
  curve->SetAnimationTime(curve->animationTime() + sendToHUDTime);
  _extraFakeTrollSpriteRendererTop->SetEnabled(true);
  tween::LocalRotate(_extraFakeTrollSpriteRendererTop, {0, 0, _extraFakeTrollRotation},
                     curve->animationTime())
      .Relative();
  // Subscribed before the curve is activated, so that its finish is not missed. The structure may
  // be gone by then, hence the test inside.
  curve->OnBezierAnimatorFinished.Add(this, [this, structure] {
    if (structure) structure->HandleOnTrollCrystalBezierAnimatorFinished(this, _trollBallSent);
  });
  curve->sceneObject->SetActive(true);
}

void FakeProjectileTrollBall::HandleOnBezierAnimationFinished() {
  // Only a ball sent with the value 1 plays the hit sound and raises the collected event; others
  // go straight to the base.
  if (_trollBallSent == 1) {
    PlayAudioEvent(_fakeTrollBallHitHud);
    OnTrollBallsCollected();
  }
  Base::HandleOnBezierAnimationFinished();
}

void FakeProjectileTrollCrystal::FadeSpriteRenderer() {
  tween::Fade(_spriteRenderer, _spriteRendererFadeAmount, _spriteRendererFadeTime);
}

void FakeProjectileWoodCarvingTile::HandleOnBezierAnimationFinished() {
  // One burst plays at the goal and a second where the copy itself is.
  EffectVisuals::Burst(_woodCarvingTileHitHudEffect, _fakeWoodCarvingDestination);
  EffectVisuals::Burst(_woodCarvingTileHitHudEffect, transform->Position());
  LowerGoal(WOOD_CARVING_OBSTACLE_GOAL, 1);
  Base::HandleOnBezierAnimationFinished();
}

}  // namespace quillmoor
