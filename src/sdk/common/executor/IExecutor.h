#pragma once

#include <cstdint>
#include "sdk/common/executor/futures/IFuture.h"

namespace sdk {

/// Runs jobs later, on the thread that owns the SDKs' state. A job may return nothing, a value, or
/// a future to follow; what it throws goes into the returned future.
class IExecutor {
 public:
  virtual ~IExecutor() = default;

  /// Runs the job soon, and never inside this call.
  template <class F>
  auto Execute(F job) {
    return Typed<F>(Submit(detail::ToWork<void>(std::move(job))));
  }

  /// Runs the job once more than `delayMs` have passed. Cancelling the future stops it.
  template <class F>
  auto Execute(int64_t delayMs, F job) {
    const FutureState timer = SubmitDelayed(delayMs, detail::ToWork<void>(std::move(job)));
    const auto result = Typed<F>(timer);
    if (result.State() != timer) CancelTogether(result.State(), timer);
    return result;
  }

  template <class T = void>
  ISettableFuture<T> CreateSettableFuture() {
    return ISettableFuture<T>(CreateSettable());
  }

 protected:
  virtual FutureState Submit(FutureWork job) = 0;
  virtual FutureState SubmitDelayed(int64_t delayMs, FutureWork job) = 0;
  virtual std::shared_ptr<SettableFuture> CreateSettable() = 0;

 private:
  template <class F, class Result = detail::StepResult<void, F>>
  static auto Typed(FutureState run) {
    const IFuture<Result> future(std::move(run));
    if constexpr (detail::Future<Result>) {
      return future.Then([](Result inner) { return inner; });
    } else {
      return future;
    }
  }

  static void CancelTogether(const FutureState& result, std::weak_ptr<AbstractCommonFuture> timer) {
    result->Catch([timer](const Error&) {
      if (const FutureState pending = timer.lock()) pending->Cancel();
    });
  }
};

using ExecutorPtr = std::shared_ptr<IExecutor>;

}  // namespace sdk
