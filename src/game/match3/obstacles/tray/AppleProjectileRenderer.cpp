/*
 * Flies one apple along a Bezier path while it fades in. SetEndLocation stores the callback and
 * starts the path, whose finish event leads to the burst, the callback and the delayed removal.
 */
#include "game/match3/obstacles/tray/AppleProjectileRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/presentation/curves/BezierCurveAnimator.h"

namespace quillmoor {

ENGINE_DESCRIBE(AppleProjectileRenderer) {
  ENGINE_FIELDS(bezierAnimations, projectileImage, impactBurstFX, numberOfSecondsToFadeUp,
                numberOfSecondsAfterAnimationFinishedToDestroy);
}

void AppleProjectileRenderer::SetEndLocation(int index, Vec3 end, Action<> onComplete) {
  onCompleteCallback = std::move(onComplete);
  projectileImage->color.a = 0;
  tween::Fade(projectileImage, 1, numberOfSecondsToFadeUp);

  // Indexes wrap round the list: with 3 paths, index 4 takes path 1.
  const auto path = bezierAnimations.at(index % bezierAnimations.size());
  path->SetEndPoint(end);
  path->OnBezierAnimatorFinished.Add(this, &Self::OnAnimationEnded);
  path->AddObject(projectileImage->transform);
}

void AppleProjectileRenderer::OnAnimationEnded() {
  projectileImage->sceneObject->SetActive(false);
  // The burst is created in the shared pool, not under the projectile, so it is not destroyed
  // along with it.
  Instantiate(impactBurstFX, Match3Manager::Instance()->fxPool)
      ->SetPosition(projectileImage->transform->Position());
  if (onCompleteCallback) onCompleteCallback();
  Destroy(sceneObject, numberOfSecondsAfterAnimationFinishedToDestroy);
}

}  // namespace quillmoor
