#pragma once

#include <atomic>
#include <thread>
#include "sdk/common/executor/IExecutor.h"

namespace sdk {

/// An older way to ask for delayed work; use the delayed `IExecutor::Execute` instead.
class ITimerTaskFactory {
 public:
  virtual ~ITimerTaskFactory() = default;

  template <class F>
  auto Create(int64_t delayMs, F job) {
    return Executor().Execute(delayMs, std::move(job));
  }

 protected:
  virtual IExecutor& Executor() = 0;
};

/// Forwards delayed work to an executor.
class SystemTimerTaskFactory final : public ITimerTaskFactory {
 public:
  explicit SystemTimerTaskFactory(ExecutorPtr executor) : _executor(std::move(executor)) {}

 private:
  IExecutor& Executor() override { return *_executor; }

  ExecutorPtr _executor;
};

/// A one-shot timer on a thread of its own, which hands its action to an executor when it fires.
class SystemTimerTask {
 public:
  SystemTimerTask(Action action, int64_t ms, ExecutorPtr executor);

  void Start();
  void Stop();
  /// Releases the timer without changing `Enabled`.
  void Close() { _timer = {}; }
  bool Enabled() const { return !_stopped; }
  void SetEnabled(bool enabled) { enabled ? Start() : Stop(); }

 private:
  void Wait(const std::stop_token& stop);

  Action _action;
  int64_t _ms;
  ExecutorPtr _executor;
  std::atomic<bool> _stopped = true;
  std::jthread _timer;  ///< Last, so that it is joined before the rest goes.
};

}  // namespace sdk
