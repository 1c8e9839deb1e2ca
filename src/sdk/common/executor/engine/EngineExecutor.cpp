#include "sdk/common/executor/engine/EngineExecutor.h"

namespace sdk {

namespace {

/// Starts by queueing its run on the engine thread.
class EngineFuture final : public AbstractFuture {
 public:
  EngineFuture(std::weak_ptr<AbstractExecutor> executor, FutureWork job,
               std::weak_ptr<EngineThread> thread)
      : AbstractFuture(std::move(executor), std::move(job)), _thread(std::move(thread)) {}

  void Start() override {
    const auto self = std::static_pointer_cast<AbstractFuture>(shared_from_this());
    if (const auto thread = _thread.lock()) thread->ExecuteInUpdate([self] { self->DoStart(); });
  }

 private:
  std::weak_ptr<EngineThread> _thread;
};

}  // namespace

std::shared_ptr<AbstractFuture> EngineExecutor::CreateFuture(FutureWork job) {
  return std::make_shared<EngineFuture>(weak_from_this(), std::move(job), _thread);
}

FutureState EngineExecutor::SubmitDelayed(int64_t delayMs, FutureWork job) {
  // The future holds the job, so cancelling frees it without waiting for the timer's turn.
  const auto future = std::make_shared<SynchronousFuture>(weak_from_this(), std::move(job));
  const auto task = std::make_shared<EngineTimerTask>([future] { future->Start(); },
                                                      _timeFunctions->CurrentTimeMillis(), delayMs);
  future->Catch([timer = std::weak_ptr(task)](const Error&) {
    if (const auto pending = timer.lock()) pending->Stop();
  });
  _thread->StartTimer(task);
  return future;
}

}  // namespace sdk
