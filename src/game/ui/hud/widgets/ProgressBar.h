#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// A bar with a label, which can fill over time.
class ProgressBar : public Component {
  ENGINE_TYPE(ProgressBar, Component)

 public:
  Event<float> OnAnimationFinished, OnValueUpdated;
  bool showRawValues = false;  ///< Value and maximum, rather than a percentage.
  std::string rawValuesFormat = "{0}/{1}";
  float curValue = 0;  ///< As it was set: not clamped.

  float normalizedValue() const;
  /// 0 runs from left to right, 2 from bottom to top.
  int direction() const;

  void SetValue(float newValue);
  void SetValue(float currentProgress, float maxProgress);
  void SetMaxValue(float newMax);
  void AnimateValue(float newValue);
  void AnimateValue(float newValue, float maxValue);
  float CalculateAnimationDuration(float newValue) const;

 protected:
  Ref<Slider> _slider;
  Ref<Text> _progressText;
  Ref<SceneObject> _fillVfx;
  float _totalFillTime = 1;  ///< Seconds for each unit of change.
  float _minFillTime = 0;
  float _maxFillTime = 1;
  Ease _fillEase = Ease::Linear;
  std::string _progressBarChestFilled, _progressBarFilling;
};

/// A mark on a bar's track that reacts, once, when the bar reaches it.
class ProgressBarMarker : public Component {
  ENGINE_TYPE(ProgressBarMarker, Component)

 public:
  void Init(int value, float invMaxItems, int barDirection);
  void UseProgressBar(Ref<ProgressBar> progressBar);
  void SetStartingProgressBarValue(float startingValue);

 private:
  void OnBarValue(float value);

  Ref<ProgressBar> _progressBar;
  Ref<Text> _markerValueText;
  CallList<> _onMarkerReached, _onMarkerAlreadyUnlocked;
  int _targetValue = 0;
  bool _markerReached = false;
};

}  // namespace quillmoor
