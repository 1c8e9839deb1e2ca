#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/CallList.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// A few seconds' countdown, shown as a draining image and a number.
class CountdownTimerWidget : public Component {
  ENGINE_TYPE(CountdownTimerWidget, Component)

 public:
  /// How the number looks once it is at or below `durationStartPoint`.
  struct CountdownTimerCounterEffect {
    ENGINE_STRUCT(CountdownTimerCounterEffect)
    int durationStartPoint = 0;
    Color textColor;
    float punchAnimationDuration = -1;
    Vec3 punchScale = kOne;
    int tweenVibrato = 10;
    float tweenElasticity = 1;
  };

  Event<> OnTimerCompleted;

  bool isPlaying() const { return _tweener.IsActive(); }
  void SetDuration(float seconds);
  void SetStartingValue(float value) { _startingValue = value; }
  /// A countdown that is running is dropped without ending.
  void StartCountdown();
  /// Ends the countdown; with `complete` it first shows 0.
  void Stop(bool complete) { _tweener.Kill(complete); }

 private:
  void Show(float progress);
  bool EffectApplies(size_t index, int shown) const;

  float _duration = 0;
  float _startingValue = 0;
  Ease _tweenerEase = Ease::Linear;
  Curve _timerAnimation = Curve::Linear();
  Ref<Image> _imageFill;
  Ref<Text> _timerText;
  CallList<> _onTimerCompletedEvent;
  std::vector<CountdownTimerCounterEffect> _counterEffects;

  tween::Tween _tweener;
  int _run = 0;
  int _currentSecond = 0;
  size_t _effectIndex = 0;
};

}  // namespace quillmoor
