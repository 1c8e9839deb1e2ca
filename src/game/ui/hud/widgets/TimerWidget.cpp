/*
 * Counts down to a deadline in a text, by the clock of the time service. Starting stores the
 * deadline in universal time, draws once and subscribes `Refresh` to the realtime tick. Each tick
 * works out the time left from the deadline afresh, so late ticks add no drift. Once the deadline
 * has passed, `Refresh` unsubscribes and raises `TimerComplete`.
 */
#include "game/ui/hud/widgets/TimerWidget.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/startup/time/TimeSpanUtils.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(TimerWidget) {
  ENGINE_FIELDS(_timerText, showCompleteTextWhenTimerIsOver, completeText);
}

bool TimerWidget::HasRemainingTime(DateTime deadline) {
  return deadline.ToUniversalTime() > Service::Get<TimeService>()->UtcNow();
}

void TimerWidget::StartTimer(DateTime deadline) {
  _deadline = deadline.ToUniversalTime();
  Refresh();
  // Drops any earlier subscription, so that a restart never leaves `Refresh` running twice per
  // tick.
  StopTimer();
  Service::Get<TimeService>()->OnRealtimeUpdate.Add(this, &TimerWidget::Refresh);
  _isTimerPaused = false;
}

void TimerWidget::StartTimer(std::optional<TimeSpan> remaining) {
  // Stopping leaves the last text on show.
  if (!remaining) return StopTimer();
  const auto time = Service::Get<TimeService>();
  StartTimer((time ? time->UtcNow() : DateTime::UtcNow()) + *remaining);
}

void TimerWidget::StopTimer() {
  if (const auto time = Service::Get<TimeService>()) time->OnRealtimeUpdate.RemoveAll(this);
}

void TimerWidget::Refresh() {
  if (_isTimerPaused) return;
  // Kept to tell, after `TimerComplete`, whether a listener changed `_deadline`.
  const DateTime deadline = _deadline;
  TimeSpan remaining = deadline - Service::Get<TimeService>()->UtcNow();
  // Exactly zero is not yet complete: the event waits for a tick that finds less.
  if (remaining < TimeSpan::Zero()) {
    remaining = TimeSpan::Zero();
    StopTimer();
    TimerComplete();
    if (_deadline != deadline) return;  // A listener started the next countdown.
  }
  _timerText->SetText(showCompleteTextWhenTimerIsOver && remaining == TimeSpan::Zero()
                          ? Service::Get<LocalizationService>()->Localize(completeText)
                          : TimeSpanUtils::FormatTimeSpanToString(remaining));
}

void TimerWidget::SetTimer(int seconds) {
  _timerText->SetText(TimeSpanUtils::FormatTimeSpanToString(TimeSpan::FromSeconds(seconds)));
}

void TimerWidget::HideTimer() { _timerText->sceneObject->SetActive(false); }

}  // namespace quillmoor
