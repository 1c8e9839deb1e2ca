#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/ui/hud/widgets/LiveEventMeter.h"

namespace quillmoor {

class EventInstanceMatch3;

/// A live event's progress meter with its countdown, on the screens around a level.
class EventMatch3ProgressWidget : public LiveEventMeter {
  ENGINE_TYPE(EventMatch3ProgressWidget, LiveEventMeter)

 public:
  /// With the bar's value; once for each animation.
  Event<float> OnProgressAnimationComplete;
  Event<Shared<EventInstanceMatch3>> OnPrizeUnlocked;
  Event<> OnWidgetClicked;
  int maxItems = 0;

  virtual void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
                    Shared<EventInstanceMatch3> eventInstance);
  void Cleanup() override;
  /// Ignored while an animation runs.
  virtual void AnimateNextValue(int nextValue);
  /// Plays the prize's animation, then raises `OnPrizeUnlocked`; the base only raises it.
  virtual void AnimatePrizeUnlock(int prizeIndex);
  virtual void OnMeterClicked();

  void AnimateShow();
  void AnimateHide();
  void PlayShowAnimation() override { AnimateShow(); }
  void PlayHideAnimation() override { AnimateHide(); }
  void SendProgressAnimationCompleteEvent(float value) { OnProgressAnimationComplete(value); }
  void SendPrizeUnlockedEvent();
  void PlayRewardMeterFilled();
  float currentValue() const;
  bool isAnimating() const { return _isAnimating; }
  Ref<RectTransform> rectTransform() const { return _rectTransform; }

 protected:
  virtual void OnProgressBarAnimationFinished(float progressBarValue);
  /// Moves the bar to the value, and reports the end of the animation once.
  void AnimateBar(float value);

  bool _isAnimating = false;
  Shared<EventInstanceMatch3> _eventInstanceMatch3;
  Ref<RectTransform> _rectTransform;
  Ref<Animator> _animator;
  Ref<TimerWidget> _timerWidget;
  Ref<ProgressBar> _progressBar;
  std::string _audioEventRewardMeterFill = "SFX_UI_ButtonTap";
};

}  // namespace quillmoor
