#pragma once

#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/executor/futures/FutureCollector.h"

namespace sdk {

inline IFuture<> CompletedFuture(IExecutor& executor) {
  const auto future = executor.CreateSettableFuture();
  future.SetValue();
  return future;
}

template <class T>
IFuture<T> CompletedFuture(IExecutor& executor, T value) {
  const auto future = executor.CreateSettableFuture<T>();
  future.SetValue(std::move(value));
  return future;
}

template <class T = void>
IFuture<T> FailedFuture(IExecutor& executor, Error error) {
  const auto future = executor.CreateSettableFuture<T>();
  future.SetException(std::move(error));
  return future;
}

/// `future`, or the fallback when it fails or is empty. The fallback is a value, a future, or a
/// function giving either, which is called only when needed.
template <class T, class Fallback>
IFuture<T> ChainCatch(IExecutor& executor, const IFuture<T>& future, Fallback fallback) {
  if constexpr (!std::is_invocable_v<Fallback>) {
    return ChainCatch(executor, future, [fallback] { return fallback; });
  } else if (future) {
    return future.Catch([fallback](const Error&) { return fallback(); });
  } else if constexpr (detail::Future<std::invoke_result_t<Fallback>>) {
    return fallback();
  } else {
    return CompletedFuture<T>(executor, fallback());
  }
}

/// Completes once all the futures have; see `FutureCollector`.
template <class T>
IFuture<FutureCollectorValue<T>> AllOf(IExecutor& executor,
                                       const std::vector<IFuture<T>>& futures) {
  return FutureCollector<T>(executor).Add(futures).Build();
}

/// Combines the values of two futures.
template <class T, class F>
IFuture<T> Fold(const IFuture<T>& first, const IFuture<T>& second, F combine) {
  return first.Then([second, combine](T left) {
    return second.Then([left, combine](T right) -> T { return combine(left, right); });
  });
}

/// Runs `action` once, after a success or a failure, and passes the outcome on.
template <class T>
IFuture<T> OnComplete(const IFuture<T>& future, Action action) {
  const IFuture<T> observed = future.Catch([action](const Error&) { action(); });
  const auto onSuccess = [action](const std::any& value) {
    action();
    return value;
  };
  return IFuture<T>(observed.State()->Then(onSuccess, false));
}

}  // namespace sdk
