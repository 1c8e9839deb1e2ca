#include "game/ui/windows/window/WindowAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(WindowAnimator) { ENGINE_METHODS(TweenStarted, TweenEnded); }

bool WindowAnimator::CanPlay(const GUIAnimation& animation) const {
  const auto animator = GetComponent<Animator>();
  if (!animator) {
    Log::Error("There are no animator attached to this window. ({})", Name());
  } else if (!animator->HasState(animation.GetGUIAnimationName())) {
    Log::Error("The window {} has no state {}", Name(), animation.GetGUIAnimationName());
  } else {
    return true;
  }
  return false;
}

void WindowAnimator::Play(GUIAnimationContext currentAnimation,
                          Shared<GUIAnimation> animationToPlay) {
  _delay.Stop();
  _previous = currentAnimation;
  _guiAnimation = animationToPlay;
  _guiAnimation->delay = std::max(_guiAnimation->delay, 0.f);
  if (_guiAnimation->delay > 0 && sceneObject->ActiveInHierarchy()) {
    _delay = StartRoutine(WaitDelay());
  } else {
    PlayAtOnce();
  }
}

// A window that waits for its own loading is activated later, which starts its animator afresh.
void WindowAnimator::OnEnable() {
  if (OnAnimationEnd) PlayAtOnce();
}

Routine WindowAnimator::WaitDelay() {
  const auto animator = GetComponent<Animator>();
  animator->SetEnabled(true);
  animator->Play(_guiAnimation->GetGUIAnimationName(), 0, 0.f);
  animator->speed = 0;
  co_await Seconds(_guiAnimation->delay);
  PlayAtOnce();
}

void WindowAnimator::PlayAtOnce() {
  const auto animator = GetComponent<Animator>();
  animator->SetEnabled(true);
  animator->speed = 1;
  if (_previous == GUIAnimationContext::Loop) {
    animator->CrossFade(_guiAnimation->GetGUIAnimationName(), _guiAnimation->duration * 0.05f, 0,
                        0.f);
  } else {
    animator->Play(_guiAnimation->GetGUIAnimationName(), 0, 0.f);
    animator->ShowPose();
  }
}

void WindowAnimator::TweenStarted() {
  if (OnAnimationEnd && _guiAnimation->duration < 0) Complete();
}

void WindowAnimator::TweenEnded() {
  if (OnAnimationEnd && _guiAnimation->duration >= 0) Complete();
}

void WindowAnimator::Complete() {
  const auto animator = GetComponent<Animator>();
  animator->Play(_guiAnimation->GetGUIAnimationName(), 0, 1.f);
  animator->ShowPose();
  animator->SetEnabled(false);
  OnAnimationEnd(_guiAnimation);
}

}  // namespace quillmoor
