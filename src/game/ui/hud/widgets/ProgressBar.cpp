/*
 * Drives a slider, its text and the markers along it from one value. Every change goes through
 * SetValue, which raises OnValueUpdated; AnimateValue calls it at each step, so a marker fires as
 * the bar passes it. A marker listens once Init or UseProgressBar has given it a bar, and needs
 * its starting value before the bar moves, or a mark passed earlier would count as newly reached.
 */
#include "game/ui/hud/widgets/ProgressBar.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ProgressBar) {
  ENGINE_FIELDS(_slider, _progressText, showRawValues, rawValuesFormat, _fillVfx, _totalFillTime,
                _minFillTime, _maxFillTime, _fillEase, _progressBarChestFilled,
                _progressBarFilling);
}

float ProgressBar::normalizedValue() const { return _slider->NormalizedValue(); }
// ProgressBarMarker::Init reads this as its barDirection, where anything below 2 is horizontal.
int ProgressBar::direction() const { return _slider->IsVertical() ? 2 : 0; }
void ProgressBar::SetMaxValue(float newMax) { _slider->SetRange(_slider->MinValue(), newMax); }

void ProgressBar::SetValue(float currentProgress, float maxProgress) {
  // The maximum goes in first, so the text and the fraction are worked out against the new range.
  SetMaxValue(maxProgress);
  SetValue(currentProgress);
}

void ProgressBar::SetValue(float newValue) {
  curValue = newValue;
  _slider->SetValue(newValue);
  if (_progressText && showRawValues) {
    const float max = _slider->MaxValue();
    // Whole units, up to the maximum: 7.8 of 10 counts as 7, and 12 of 10 as 10.
    const std::string shown = fmt::to_string(std::min(std::floor(newValue), max));
    _progressText->SetText(strings::Replace(strings::Replace(rawValuesFormat, "{0}", shown), "{1}",
                                            fmt::to_string(max)));
  } else if (_progressText) {
    _progressText->SetText(fmt::format("{}%", TruncateToInt(normalizedValue() * 100)));
  }
  OnValueUpdated(newValue);
}

float ProgressBar::CalculateAnimationDuration(float newValue) const {
  // The total is a time for each unit of value: at 0.5, a step of 4 asks for 2, which is then held
  // between the two limits.
  return Clamp(_totalFillTime * std::abs(newValue - curValue), _minFillTime, _maxFillTime);
}

void ProgressBar::AnimateValue(float newValue, float maxValue) {
  SetMaxValue(maxValue);
  AnimateValue(newValue);
}

void ProgressBar::AnimateValue(float newValue) {
  AudioManager::Play(_progressBarFilling);
  if (_fillVfx) _fillVfx->SetActive(true);
  tween::Float(this, curValue, newValue, CalculateAnimationDuration(newValue),
               [this](float value) { SetValue(value); })
      .SetEase(_fillEase)
      .OnComplete([this] {
        if (_fillVfx) _fillVfx->SetActive(false);
        // Measured against the slider's range, so the chest sounds only when the bar ends full.
        if (normalizedValue() >= 1) AudioManager::Play(_progressBarChestFilled);
        OnAnimationFinished(curValue);
      });
}

ENGINE_DESCRIBE(ProgressBarMarker) {
  ENGINE_FIELDS(_progressBar, _markerValueText, _onMarkerReached, _onMarkerAlreadyUnlocked);
}

void ProgressBarMarker::Init(int value, float invMaxItems, int barDirection) {
  _targetValue = value;
  if (_markerValueText) _markerValueText->SetText(std::to_string(value));
  const int axis = barDirection < 2 ? 0 : 1;
  Vec2 position = RectOf(this)->AnchoredPosition();
  // In a parent 300 wide with 10 items, the marker for 5 sits at 300 * 0.1 * 5 = 150. The other
  // axis keeps its place.
  position[axis] = RectOf(transform->Parent())->Size()[axis] * invMaxItems * value;
  RectOf(this)->SetAnchoredPosition(position);
  // Subscribes to the bar already set. The old subscription is dropped first, so a repeated Init
  // does not make the marker listen twice.
  UseProgressBar(_progressBar);
}

void ProgressBarMarker::UseProgressBar(Ref<ProgressBar> progressBar) {
  if (_progressBar) _progressBar->OnValueUpdated.RemoveAll(this);
  _progressBar = progressBar;
  if (_progressBar) _progressBar->OnValueUpdated.Add(this, &ProgressBarMarker::OnBarValue);
}

void ProgressBarMarker::SetStartingProgressBarValue(float startingValue) {
  // Also clears the flag when the start lies below the target, so the marker can fire again.
  _markerReached = startingValue >= _targetValue;
  if (_markerReached) _onMarkerAlreadyUnlocked();
}

void ProgressBarMarker::OnBarValue(float value) {
  // The flag is set only once the target is met, and then stays, so a bar that falls back and
  // rises again does not fire twice.
  if (value >= _targetValue && !std::exchange(_markerReached, true)) _onMarkerReached();
}

}  // namespace quillmoor
