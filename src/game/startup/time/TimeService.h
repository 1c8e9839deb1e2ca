#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// The game's clock: the device's until the backend has told its time, the server's from then on.
/// It also runs named one-shot timers, which it checks once a second.
class TimeService : public Object {
 public:
  /// Takes the timer's user data.
  using TimerCompleteDelegate = Action<const Value&>;

  static constexpr float TIMER_UPDATE_PERIOD = 1;

  /// The timers start to run when the game manager is ready.
  void Init(Shared<PlayFabRequestService> playFabService, bool useServerTime);
  /// Asks for the server's time at the first successful login.
  void SetServerInstance(Shared<PlayFabRequestService> playFabService);
  void InitServerTime();
  /// Takes the server's answer.
  void SetServerTime(DateTime serverUtc);

  DateTime UtcNow() const;
  DateTime Now() const { return UtcNow().ToLocalTime(); }
  DateTime Today() const { return Now().Date(); }
  DateTime GetServerTimeUtc() const { return UtcNow(); }
  DateTime GetServerTimeLocal() const { return Now(); }
  /// Whole calendar days, whatever the times of day.
  static int DaysSince(DateTime start, DateTime end) { return (end.Date() - start.Date()).Days(); }

  /// Does nothing when the id is in use.
  void AddTimer(const std::string& id, DateTime deadline, TimerCompleteDelegate callback,
                Value userData = {});
  void AddTimer(const std::string& id, TimeSpan duration, TimerCompleteDelegate callback,
                Value userData = {});
  void RemoveTimer(const std::string& id);
  void ChangeTimer(const std::string& id, DateTime deadline);
  void ClearTimers();
  /// Now minus the deadline, so negative while the timer runs; the least span for an unknown id.
  TimeSpan GetTimerRemainingTime(const std::string& id, bool useUTC) const;

  /// Starts the once-a-second loop, or starts it over.
  void ProcessTimers();
  void OnGameFocus(bool focused);

  // For the debug tools, which move the device's clock instead of the service's.
  static DateTime GetDebugTime() { return DateTime::Now(); }
  static DateTime GetDebugTimeUtc() { return DateTime::UtcNow(); }
  static void SetDebugTime(DateTime) {}
  static void UnsetDebugTime() {}

  bool hasServerTime = false;
  /// Raised once a second of real time, after the due timers have fired.
  Event<> OnRealtimeUpdate;

 private:
  struct TimerData {
    void ExecuteCallback() const;

    std::string id;
    TimerCompleteDelegate _completeCallback;
    Value _userData;
  };
  /// By deadline; equal deadlines keep their order of addition.
  using TimerQueue = std::multimap<DateTime, TimerData>;

  bool IsConnectedToInternet();
  void UpdateServerTime();
  void HandleLoginSuccess();
  void InitialProcessTimers();
  Routine ProcessTimersInternal();
  void FireDueTimers();

  Shared<PlayFabRequestService> _playFabService;
  DateTime _serverTime;
  double _realtimeSecondsFromStartupWhenServerTimeRequested = 0;
  bool _useServerTime = false;
  TimerQueue _timerQueue;
  std::unordered_map<std::string, TimerQueue::iterator> _idToTimerDataDictionary;
  RoutineHandle _processTimerCoroutine;
};

}  // namespace quillmoor
