/*
 * Moves a star along a curve to the top HUD's star counter, then tells listeners and plays an
 * impact effect. The launch puts this object under the counter, and the finished curve leads to
 * the clean-up that returns it to its first parent. Listeners must be added before the launch,
 * since it can complete within the call.
 */
#include "game/economy/flights/WinPopupStarAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinPopupStarAnimation) {
  ENGINE_FIELDS(_starObject, _bezierCurve, _starAnimator, _impactVfxRef, _collectedAudioKey);
  ENGINE_METHODS(PrepareAndLaunchAnimation);
}

void WinPopupStarAnimation::PreAnimationRun() { AudioManager::Play(_collectedAudioKey); }

void WinPopupStarAnimation::PrepareAndLaunchAnimation() {
  PreAnimationRun();
  // Remembered before the move to the counter, which would otherwise lose it.
  _startingTransform = transform->Parent();
  _destinationTransform = TopHudController::instance()->StarsHud()->hudAnimationTarget();
  transform->SetParent(_destinationTransform);
  if (_starAnimator) _starAnimator->CrossFadeInFixedTime(STAR_EXIT_ANIM, 0.03f);
  // With no curve or no star there is nothing to fly, so the end follows at once and listeners are
  // not left waiting.
  if (!_bezierCurve || !_starObject) return PostAnimationRun();

  _bezierCurve->OnBezierAnimatorFinished.Add(this, &Self::PostAnimationRun);
  const Vec3 end =
      _bezierCurve->transform->InverseTransformPoint(_destinationTransform->Position());
  _bezierCurve->SetEndPoint({end.x, end.y, 0}, true);
  _bezierCurve->AddObject(_starObject->transform);
}

void WinPopupStarAnimation::PostAnimationRun() {
  OnAnimationComplete(this);
  // Dropping the listeners keeps a second pass through here from calling them again.
  OnAnimationComplete.Clear();
  if (_impactVfxRef) _impactVfxRef.InstantiateAsync(_destinationTransform);
  // The star disappears on landing, while the object itself stays for another second.
  if (_starObject) _starObject->SetActive(false);
  if (_startingTransform) transform->SetParent(_startingTransform);
  Destroy(sceneObject, 1);
}

}  // namespace quillmoor
