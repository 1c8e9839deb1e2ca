#pragma once

#include "engine/async/Task.h"
#include "sdk/common/executor/futures/IFuture.h"

namespace sdk {

/// The future as an engine task: `co_await ToAsync(future)` gives its value or throws its failure.
template <class T>
engine::Task<T> ToAsync(const IFuture<T>& future) {
  const engine::TaskSource<T> source;
  future.Finally([source, state = std::weak_ptr(future.State())] {
    try {
      const IFuture<T> done(state.lock());
      if (done.Exception()) done.Exception().Rethrow();
      if constexpr (std::is_void_v<T>) {
        source.SetResult();
      } else {
        source.SetResult(done.Value());
      }
    } catch (...) {
      source.SetError(std::current_exception());
    }
  });
  return source.AsTask();
}

}  // namespace sdk
