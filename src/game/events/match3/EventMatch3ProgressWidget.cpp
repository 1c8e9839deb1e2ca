/*
 * Drives the widgets a match-3 event shows around a level: a progress bar with a countdown, a side
 * button in the event's skin and a small attention badge. The progress widget is set up by Init,
 * then AnimateNextValue moves the bar and the end of the tween tells the listeners and plays the
 * sound of a full meter. One flag spans that whole run and keeps a second one from starting. The
 * icon button takes its look from the event given to Init, so Init has to come before Start.
 */
#include "game/events/match3/EventMatch3ProgressWidget.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"
#include "game/events/config/EventData.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ProgressWidget) {
  ENGINE_FIELDS(_rectTransform, _animator, _timerWidget, _progressBar, _audioEventRewardMeterFill);
  ENGINE_METHODS(OnMeterClicked);
}

// The interactable flag has no effect in this base version; a derived widget that needs it must
// handle it itself.
void EventMatch3ProgressWidget::Init(int currentProgress, int max, DateTime deadline, bool,
                                     Shared<EventInstanceMatch3> eventInstance) {
  _eventInstanceMatch3 = std::move(eventInstance);
  if (_timerWidget) _timerWidget->StartTimer(deadline);
  maxItems = max;
  if (_progressBar) {
    _progressBar->SetMaxValue(float(maxItems));
    _progressBar->SetValue(float(currentProgress));
  }
}

void EventMatch3ProgressWidget::Cleanup() {
  OnProgressAnimationComplete.Clear();
  OnWidgetClicked.Clear();
}

void EventMatch3ProgressWidget::AnimateNextValue(int nextValue) {
  // A call during a running animation is dropped, not queued, so its value never reaches the bar.
  if (_isAnimating) return;
  _isAnimating = true;
  AnimateBar(float(nextValue));
}

// Leaves _isAnimating alone. Called directly rather than through AnimateNextValue, it moves the
// bar, but the finish handler then returns early without event or sound.
void EventMatch3ProgressWidget::AnimateBar(float value) {
  if (!_progressBar) return;
  // In real time: the screens around a level show while the level's clock stands still.
  const Ref<ProgressBar> bar = _progressBar;
  // Starts from the value on display: a bar at 3 sent to 5 runs from 3 to 5, and the listeners get
  // 5.
  tween::Float(this, bar->curValue, value, bar->CalculateAnimationDuration(value),
               [bar](float now) { bar->SetValue(now); })
      .Unscaled()
      .OnComplete(this, [this] { OnProgressBarAnimationFinished(currentValue()); });
}

// There is no unlock animation at this level, so the event goes out at once and the prize index is
// unused.
void EventMatch3ProgressWidget::AnimatePrizeUnlock(int) { SendPrizeUnlockedEvent(); }

void EventMatch3ProgressWidget::OnMeterClicked() { OnWidgetClicked(); }

void EventMatch3ProgressWidget::OnProgressBarAnimationFinished(float) {
  if (!_isAnimating) return;
  // Listeners run while _isAnimating is still set, so a call to AnimateNextValue from inside one
  // is ignored.
  OnProgressAnimationComplete(currentValue());
  if (_progressBar && _progressBar->normalizedValue() >= 1) PlayRewardMeterFilled();
  _isAnimating = false;
}

void EventMatch3ProgressWidget::AnimateShow() {
  if (_animator) _animator->SetTrigger("show");
}

void EventMatch3ProgressWidget::AnimateHide() {
  if (_animator) _animator->SetTrigger("hide");
}

void EventMatch3ProgressWidget::SendPrizeUnlockedEvent() { OnPrizeUnlocked(_eventInstanceMatch3); }

void EventMatch3ProgressWidget::PlayRewardMeterFilled() {
  if (!_audioEventRewardMeterFill.empty()) AudioManager::Play(_audioEventRewardMeterFill);
}

float EventMatch3ProgressWidget::currentValue() const {
  return _progressBar ? _progressBar->curValue : 0;
}

// The icon button.

ENGINE_DESCRIBE(EventMatch3IconButton) {
  ENGINE_FIELDS(_mainIconImage, _timerBackgroundImage, _timerText);
}

void EventMatch3IconButton::Init(std::string titleText, DateTime deadline,
                                 Shared<EventInstanceMatch3> eventInstance) {
  // The event is held weakly and locked at each use, so the button must cope with it being gone.
  _eventInstance = eventInstance;
  IconButton::Init(std::move(titleText), deadline);
}

void EventMatch3IconButton::Start() {
  const Shared<EventInstanceMatch3> event = eventInstance();
  const Shared<EventMatch3SkinData> skin = event ? event->skinData : nullptr;
  // With no event or skin the button keeps the look it was built with. A missing sprite likewise
  // leaves its own image unchanged.
  if (!skin) return;
  if (_mainIconImage && skin->eventIconMainSprite())
    _mainIconImage->SetSprite(skin->eventIconMainSprite());
  if (_timerBackgroundImage && skin->timerBackgroundSprite())
    _timerBackgroundImage->SetSprite(skin->timerBackgroundSprite());
  if (_timerText) _timerText->color = skin->timerTextColor();
}

void EventMatch3IconButton::Show() {
  IconButton::Show();
  const Shared<EventInstanceMatch3> event = eventInstance();
  if (_timer && event && event->config) {
    // Counts to the end time in the event's configuration, not to the deadline given to Init.
    // ResumeTimer then lifts the pause that SetTimerTextToClaimText may have left.
    _timer->StartTimer(event->config->activeDateTime.endTime);
    _timer->ResumeTimer();
  }
}

void EventMatch3IconButton::Hide() {
  ResetToDefaultState();
  IconButton::Hide();
}

void EventMatch3IconButton::SetTimerTextToClaimText() {
  if (_timer) _timer->PauseTimer();
  // Set even when there is no label, so showsClaimText() tells the button's state rather than what
  // is visible.
  _showsClaimText = true;
  if (!_timerText) return;
  const auto texts = Service::Get<LocalizationService>();
  // Without the localization service, the token itself appears as the text.
  _timerText->SetText(texts ? texts->Localize(CLAIM_TEXT_LOCALIZATION_TOKEN)
                            : std::string(CLAIM_TEXT_LOCALIZATION_TOKEN));
}

void EventMatch3IconButton::TintTimerText(Color color, std::optional<Color> outline) {
  if (!_timerText) return;
  _timerText->color = color;
  if (!outline) return;
  const Shared<TextStyle>& style = _timerText->Style();
  // An outline that already matches needs no copy, so repeated tints with one colour keep the same
  // style object.
  if (!style || style->outlineColor == *outline) return;
  // Changing the shared style in place would recolour other labels that use it.
  auto own = MakeShared<TextStyle>(*style);
  own->outlineColor = *outline;
  _timerText->SetStyle(own);
}

// The marker.

ENGINE_DESCRIBE(EventMatch3AttentionMarker) { ENGINE_FIELDS(attentionMarker, scaleTweenDuration); }

void EventMatch3AttentionMarker::ShowMarker() {
  // Grows the badge to full size, overshooting in a bounce; ResetToDefaultState shrinks it to 0
  // over the same duration, which hides it without deactivating it.
  if (attentionMarker)
    tween::Scale(attentionMarker, 1.f, scaleTweenDuration).SetEase(Ease::OutBounce);
}

void EventMatch3AttentionMarker::ResetToDefaultState() {
  if (attentionMarker) tween::Scale(attentionMarker, 0.f, scaleTweenDuration).SetEase(Ease::InBack);
}

}  // namespace quillmoor
