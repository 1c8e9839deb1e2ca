/*
 * Runs an action once after a delay, on the executor. A thread of its own only waits and hands the
 * action over; a stop in time wakes it early, and nothing is handed over.
 */
#include "sdk/common/executor/SystemTimerTask.h"

#include <chrono>
#include <condition_variable>

namespace sdk {

SystemTimerTask::SystemTimerTask(Action action, int64_t ms, ExecutorPtr executor)
    : _action(std::move(action)), _ms(ms), _executor(std::move(executor)) {}

void SystemTimerTask::Start() {
  if (Enabled()) return;
  Close();
  _stopped = false;
  _timer = std::jthread([this](const std::stop_token& stop) { Wait(stop); });
}

void SystemTimerTask::Stop() {
  _stopped = true;
  Close();
}

void SystemTimerTask::Wait(const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate is always false, so a stray wake-up does not end the wait; the timeout or a stop
  // request does.
  std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(_ms),
                                         [] { return false; });
  // The exchange lets one side win: if Stop() has set the flag first, the action is not queued.
  if (!stop.stop_requested() && !_stopped.exchange(true)) _executor->Execute(_action);
}

}  // namespace sdk
