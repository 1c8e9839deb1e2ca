/*
 * Plays a curve over time and gives each value to the derived class. Play starts a tween over the
 * curve's time; each step goes through UpdateTime, which stores the time, evaluates the curve and
 * calls UpdateStatus. However a run finishes, it passes through End, which clears the state, tells
 * the listeners and then resets if asked to. The async operation turns that end event into a task.
 */
#include "game/ui/windows/animations/SelfContainedAnimation.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SelfContainedAnimation) {
  ENGINE_FIELDS(_animationCurve, _resetOnCompletion, _playOnAwake, _loop, _loopType, _easeType);
  ENGINE_METHODS(Play, Stop, Reset, Pause, Resume, UpdateTime);
}

float SelfContainedAnimation::duration() const {
  return _animationCurve.keys.size() < 2 ? 0 : _animationCurve.GetDuration();
}

void SelfContainedAnimation::Start() {
  // Something may have called Play before Start; that run is left alone.
  if (_playOnAwake && !isPlaying) Play();
}

void SelfContainedAnimation::Play() {
  isPaused = false;
  // Killing a running tween calls End, which clears isPlaying, so the flag is raised only
  // afterwards.
  _tweener.Kill();
  isPlaying = true;
  const auto& keys = _animationCurve.keys;
  // There is no span to tween over: the single key, or 0 without keys, is applied and the run ends
  // within this call, without Setup or the start event.
  if (keys.size() < 2) {
    keys.empty() ? UpdateStatus(0) : UpdateTime(keys[0].time);
    return End();
  }
  const float from = keys.front().time, to = keys.back().time;
  // Keys at 0.5 and 2 give a tween from 0.5 to 2 lasting 1.5 seconds, so with linear easing curve
  // time matches real time.
  _tweener = tween::Float(this, from, to, to - from, [this](float time) { UpdateTime(time); })
                 .SetEase(_easeType)
                 .Unscaled()
                 .OnPause([this] { onAnimationPaused(this); })
                 .OnKill([this] { End(); });
  if (_loop) _tweener.Loops(-1, _loopType);
  // Must precede the first UpdateTime, which may write to what Setup gathers.
  Setup();
  onAnimationStarted(this);
  UpdateTime(from);
}

// A live tween reaches End through its kill handler; calling End as well would raise the end event
// twice.
void SelfContainedAnimation::Stop() { _tweener ? _tweener.Kill() : End(); }

void SelfContainedAnimation::End() {
  // Cleared first, so that the Reset below does not restart the finished tween.
  _tweener = nullptr;
  isPlaying = false;
  onAnimationEnded(this);
  if (_resetOnCompletion) Reset();
}

void SelfContainedAnimation::Reset() {
  UpdateTime(0);
  _tweener.Restart();
}

void SelfContainedAnimation::Pause() {
  _tweener.Pause();
  isPaused = true;
}

void SelfContainedAnimation::Resume() {
  _tweener.Play();
  isPaused = false;
}

void SelfContainedAnimation::UpdateTime(float time) {
  if (isPaused) return;
  _time = time;
  UpdateStatus(GetValue());
}

SelfContainedAnimationAsyncOperation::SelfContainedAnimationAsyncOperation(
    Ref<SelfContainedAnimation> animation) {
  animation->Play();
  // The run may already be over, and its end event with it; waiting for that event would never
  // finish.
  if (!animation->isPlaying) return;
  const TaskSource<> ended;
  const auto subscription = MakeShared<Object>();  // The handler lapses with it.
  animation->onAnimationEnded.Add(subscription, [ended] { ended.SetResult(); });
  _ended = ended.AsTask();
  // The empty handler only holds the subscription. Without it the subscription would die with this
  // constructor and the task would never complete.
  _ended.OnDone(animation, [subscription] {});
}

}  // namespace quillmoor
