/*
 * Runs one tween from 0 to 1 over the duration, and turns its progress into the fill of an image
 * and a number. When the number falls, the effect that is due colours it and may punch its scale.
 * The end is reported from the tween's kill callback, so `Stop` reports it too.
 */
#include "game/ui/windows/widgets/CountdownTimerWidget.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(CountdownTimerWidget::CountdownTimerCounterEffect) {
  ENGINE_FIELDS(durationStartPoint, textColor, punchAnimationDuration, punchScale, tweenVibrato,
                tweenElasticity);
}

ENGINE_DESCRIBE(CountdownTimerWidget) {
  ENGINE_FIELDS(_duration, _startingValue, _tweenerEase, _timerAnimation, _imageFill, _timerText,
                _onTimerCompletedEvent, _counterEffects);
  ENGINE_METHODS(StartCountdown, Stop);
}

void CountdownTimerWidget::SetDuration(float seconds) {
  // The duration is read when a countdown starts, so a new one could not reach the running tween.
  if (isPlaying())
    return Log::Error("Can't change the duration of a timer that is already running");
  _duration = seconds;
}

void CountdownTimerWidget::StartCountdown() {
  // Raised before the old tween is killed, so its callback finds another run number and reports
  // nothing.
  const int run = ++_run;
  _tweener.Kill();
  // Highest start point first, the order in which a falling number reaches them.
  std::ranges::stable_sort(_counterEffects, std::greater(),
                           &CountdownTimerCounterEffect::durationStartPoint);
  _effectIndex = 0;
  _currentSecond = CeilToInt(_duration);
  _tweener = tween::Float(this, 0, 1, _duration, [this](float progress) { Show(progress); })
                 .SetEase(_tweenerEase)
                 .OnKill([this, run] {
                   if (run != _run) return;
                   // Cleared before the listeners run, so they find the timer stopped and may set
                   // a new duration.
                   _tweener = nullptr;
                   OnTimerCompleted();
                   _onTimerCompletedEvent();
                 });
  Show(0);
}

bool CountdownTimerWidget::EffectApplies(size_t index, int shown) const {
  return index < _counterEffects.size() && _counterEffects[index].durationStartPoint >= shown;
}

void CountdownTimerWidget::Show(float progress) {
  const float left = 1 - _timerAnimation.Evaluate(progress);
  // Rounded up, so 0 shows only at the very end: from 5, half the time on a linear curve leaves
  // 2.5 and shows 3.
  const int shown = CeilToInt(left * _startingValue);
  _imageFill->fillAmount = left;
  _timerText->SetText(std::to_string(shown));
  if (shown >= _currentSecond) return;

  _currentSecond = shown;
  // Moves on by at most one effect per change. With start points 5 and 3, the number 4 keeps the
  // first and 3 takes the second.
  if (EffectApplies(_effectIndex + 1, shown)) ++_effectIndex;
  if (!EffectApplies(_effectIndex, shown)) return;
  const CountdownTimerCounterEffect& effect = _counterEffects[_effectIndex];
  _timerText->color = effect.textColor;
  if (effect.punchAnimationDuration > 0) {
    tween::PunchScale(_timerText, effect.punchScale, effect.punchAnimationDuration,
                      effect.tweenVibrato, effect.tweenElasticity);
  }
}

}  // namespace quillmoor
