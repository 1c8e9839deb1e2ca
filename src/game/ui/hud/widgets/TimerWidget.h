#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// The time left until a deadline, on the server's clock. It stops when it is disabled.
class TimerWidget : public Component {
  ENGINE_TYPE(TimerWidget, Component)

 public:
  /// For a deadline already past it is raised inside `StartTimer` and again at the next tick, for
  /// owners that subscribe after starting.
  Event<> TimerComplete;
  bool showCompleteTextWhenTimerIsOver = false;
  std::string completeText = "uppercase_complete";

  static bool HasRemainingTime(DateTime deadline);

  void StartTimer(DateTime deadline);
  /// Counts down that much time from now on the server's clock, or stops when there is none.
  void StartTimer(std::optional<TimeSpan> remaining);
  void StopTimer();
  void PauseTimer() { _isTimerPaused = true; }
  void ResumeTimer() { _isTimerPaused = false; }
  /// Shows a length of time, without counting.
  void SetTimer(int seconds);
  void HideTimer();

 protected:
  void OnDisable() override { StopTimer(); }

 private:
  void Refresh();

  Ref<Text> _timerText;
  DateTime _deadline;
  bool _isTimerPaused = false;
};

}  // namespace quillmoor
