#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Flies the star of a won level to the top HUD, and destroys its object a second after it lands.
class WinPopupStarAnimation : public Component {
  ENGINE_TYPE(WinPopupStarAnimation, Component)

 public:
  void PrepareAndLaunchAnimation();
  void AddOnAnimationCompleteListener(Action<> action) {
    OnAnimationComplete.AddOwnerless(std::move(action));
  }
  void PreAnimationRun();
  void PostAnimationRun();

  /// Raised once.
  Event<Ref<WinPopupStarAnimation>> OnAnimationComplete;

 private:
  static constexpr char STAR_EXIT_ANIM[] = "FakeSnowflakeUIPrefab_Exit";

  Ref<SceneObject> _starObject;
  Ref<BezierCurveAnimator> _bezierCurve;
  Ref<Animator> _starAnimator;
  AssetReference _impactVfxRef;
  std::string _collectedAudioKey;
  Ref<Transform> _startingTransform;
  Ref<Transform> _destinationTransform;
};

}  // namespace quillmoor
