#pragma once

#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace quillmoor {

/// Plays a window's animations on its animator. The clips report their own ends, by events that
/// call `TweenStarted` and `TweenEnded`.
class WindowAnimator : public Component {
  ENGINE_TYPE(WindowAnimator, Component)

 public:
  Event<Shared<GUIAnimation>> OnAnimationEnd;

  /// Whether the animator has the animation's state; logs it when not.
  bool CanPlay(const GUIAnimation& animation) const;
  /// It cross-fades when `currentAnimation` is the loop.
  void Play(GUIAnimationContext currentAnimation, Shared<GUIAnimation> animationToPlay);
  void TweenStarted();
  void TweenEnded();

 protected:
  void OnEnable() override;

 private:
  Routine WaitDelay();
  void PlayAtOnce();
  void Complete();

  Shared<GUIAnimation> _guiAnimation;
  GUIAnimationContext _previous = GUIAnimationContext::None;
  RoutineHandle _delay;
};

}  // namespace quillmoor
