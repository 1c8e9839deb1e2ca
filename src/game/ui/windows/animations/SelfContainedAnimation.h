#pragma once

#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// Animates one thing from a curve, without an animator. It plays by a tween, or is driven from
/// outside through `UpdateTime`.
class SelfContainedAnimation : public Component {
  ENGINE_TYPE(SelfContainedAnimation, Component)

 public:
  Event<Ref<SelfContainedAnimation>> onAnimationStarted, onAnimationPaused, onAnimationEnded;
  bool isPaused = false;
  bool isPlaying = false;

  /// The time of the last key; 0 with fewer than two keys.
  float duration() const;

  void Play();
  void Stop();
  void Reset();
  void Pause();
  void Resume();
  /// Ignored while paused.
  void UpdateTime(float time);
  float GetValue() const { return _animationCurve.Evaluate(_time); }
  /// Run by `Play` before the tween starts.
  virtual void Setup() {}

 protected:
  void Start() override;
  virtual void UpdateStatus(float animatedValue) = 0;

 private:
  void End();

  Curve _animationCurve;
  bool _resetOnCompletion = true;
  bool _playOnAwake = false;
  bool _loop = false;
  tween::LoopType _loopType = tween::LoopType::Restart;
  Ease _easeType = Ease::Linear;
  float _time = 0;
  tween::Tween _tweener;
};

/// Plays an animation; `co_await` it for the end.
class SelfContainedAnimationAsyncOperation {
 public:
  explicit SelfContainedAnimationAsyncOperation(Ref<SelfContainedAnimation> animation);
  Task<> AsTask() const { return _ended; }

 private:
  Task<> _ended;
};

}  // namespace quillmoor
