#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include "engine/core/Object.h"
#include "sdk/common/executor/futures/AbstractCommonFuture.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

class ICommonAppBehavior;

/// An action to run once, when the clock is strictly past its expiry.
class EngineTimerTask {
 public:
  /// A delay that overflows the clock never comes due.
  EngineTimerTask(Action action, int64_t now, int64_t delay);

  int64_t Expiration() const { return _expiration; }
  bool Expired(int64_t now) const { return _expiration < now; }
  bool Enabled() const { return !_stopped; }
  void Stop() { _stopped = true; }
  void Run(int64_t now);

 private:
  Action _action;
  int64_t _expiration;
  std::atomic<bool> _stopped = false;
};

/// Runs queued actions and then due timers on the main thread, on one frame in `framesPerCheck`.
/// Work may be handed in from any thread.
class EngineThread final : public engine::Object {
 public:
  EngineThread(ICommonAppBehavior& appBehavior, ClockPtr timeFunctions, int framesPerCheck);

  /// An action queued by a running action waits for the next pass.
  void ExecuteInUpdate(Action action);
  void StartTimer(std::shared_ptr<EngineTimerTask> task);

 private:
  void Update();
  void RunActions();
  void RunTimers();
  template <class List>
  List Take(List& pending);

  ClockPtr _timeFunctions;
  int _framesPerCheck;
  int _frameCounter = 0;
  std::mutex _mutex;  ///< Guards the two pending lists.
  std::vector<Action> _pendingActions;
  std::vector<std::shared_ptr<EngineTimerTask>> _pendingTimers;
  /// By expiry; equal timers stay in the order they were started.
  std::multimap<int64_t, std::shared_ptr<EngineTimerTask>> _timers;
};

}  // namespace sdk
