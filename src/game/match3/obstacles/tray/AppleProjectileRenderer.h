#pragma once

#include "game/Game.h"

namespace quillmoor {

/// An apple on its way from a tray to the goal panel.
class AppleProjectileRenderer : public Component {
  ENGINE_TYPE(AppleProjectileRenderer, Component)

 public:
  std::vector<Ref<BezierCurveAnimator>> bezierAnimations;  ///< One path for each of a batch.
  Ref<SpriteRenderer> projectileImage;
  Ref<Transform> impactBurstFX;
  float numberOfSecondsToFadeUp = 1;
  float numberOfSecondsAfterAnimationFinishedToDestroy = 1;

  /// Flies along path `index` to `end`, which is relative to the projectile.
  void SetEndLocation(int index, Vec3 end, Action<> onComplete);

 private:
  void OnAnimationEnded();

  Action<> onCompleteCallback;
};

}  // namespace quillmoor
