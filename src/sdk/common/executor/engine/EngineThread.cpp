/*
 * Runs queued work from the app behaviour's update event. A working pass swaps out the queued
 * actions and runs them, then moves newly started timers into the sorted map and fires those that
 * are due. The mutex covers only the pending lists, as `_timers` and the frame counter are touched
 * only from `Update`. An error thrown by one action or timer is logged, and the pass goes on.
 */
#include "sdk/common/executor/engine/EngineThread.h"

#include "sdk/common/executor/engine/CommonAppBehavior.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {
const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Executor.Engine.EngineThread");
}

EngineTimerTask::EngineTimerTask(Action action, int64_t now, int64_t delay)
    : _action(std::move(action)) {
  if (__builtin_add_overflow(now, delay, &_expiration) || _expiration < 0) {
    // `Expired` asks for `_expiration < now`, which no clock value satisfies at the maximum.
    _expiration = std::numeric_limits<int64_t>::max();
  }
}

void EngineTimerTask::Run(int64_t now) {
  if (Expired(now) && !_stopped.exchange(true)) _action();
}

EngineThread::EngineThread(ICommonAppBehavior& appBehavior, ClockPtr timeFunctions,
                           int framesPerCheck)
    : _timeFunctions(std::move(timeFunctions)), _framesPerCheck(std::max(framesPerCheck, 1)) {
  appBehavior.OnUpdate.Add(this, &EngineThread::Update);
}

void EngineThread::ExecuteInUpdate(Action action) {
  const std::lock_guard lock(_mutex);
  if (action) _pendingActions.push_back(std::move(action));
}

void EngineThread::StartTimer(std::shared_ptr<EngineTimerTask> task) {
  const std::lock_guard lock(_mutex);
  _pendingTimers.push_back(std::move(task));
}

template <class List>
List EngineThread::Take(List& pending) {
  const std::lock_guard lock(_mutex);
  // The caller runs the work after the lock is released, so an action can queue more without
  // deadlocking.
  return std::exchange(pending, {});
}

void EngineThread::Update() {
  // With 3 frames per check the counter goes 1, 2, 0, so every third frame does the work.
  _frameCounter = (_frameCounter + 1) % _framesPerCheck;
  if (_frameCounter != 0) return;
  RunActions();
  for (const auto& task : Take(_pendingTimers)) _timers.emplace(task->Expiration(), task);
  if (!_timers.empty()) RunTimers();
}

void EngineThread::RunActions() {
  for (const Action& action : Take(_pendingActions)) {
    try {
      action();
    } catch (...) {
      const Error error = Error::Current();
      Log.Error(error, "Error executing an asynchronous action: " + error.Message());
    }
  }
}

void EngineThread::RunTimers() {
  const int64_t now = _timeFunctions->CurrentTimeMillis();
  while (!_timers.empty()) {
    const std::shared_ptr<EngineTimerTask> task = _timers.begin()->second;
    // The map is sorted by expiry, so the first live timer that is not due ends the pass. Stopped
    // ones ahead of it are erased, and `Run` does nothing for them.
    if (task->Enabled() && !task->Expired(now)) return;
    _timers.erase(_timers.begin());
    try {
      task->Run(now);
    } catch (...) {
      const Error error = Error::Current();
      Log.Error(error, "Error executing a EngineTimerTask: " + error.Message());
    }
  }
}

}  // namespace sdk
