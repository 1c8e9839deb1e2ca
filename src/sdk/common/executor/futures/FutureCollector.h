#pragma once

#include <mutex>
#include <vector>
#include "sdk/common/executor/IExecutor.h"

namespace sdk {

/// What a set of futures came to: the values in order of completion (for futures without a value,
/// their number), and the failures.
template <class T = void>
struct FutureCollectorValue {
  std::conditional_t<std::is_void_v<T>, int, std::vector<T>> completed{};
  std::vector<Error> exceptions;
};

/// At least one collected future failed; `value` still holds every success and every failure.
template <class T = void>
struct FutureCollectorException : Exception {
  explicit FutureCollectorException(FutureCollectorValue<T> outcome)
      : Exception("One or more futures threw exceptions"), value(std::move(outcome)) {}

  FutureCollectorValue<T> value;
};

/// Waits for a set of futures, which may complete on any threads.
template <class T = void>
class FutureCollector {
 public:
  using Value = FutureCollectorValue<T>;

  explicit FutureCollector(IExecutor& executor) : _tally(std::make_shared<Tally>()) {
    _tally->futuresFuture = executor.CreateSettableFuture<Value>();
  }

  FutureCollector& Add(const std::vector<IFuture<T>>& futures) {
    for (const IFuture<T>& future : futures) Add(future);
    return *this;
  }

  FutureCollector& Add(const IFuture<T>& future) {
    const std::lock_guard lock(_tally->mutex);
    if (_tally->built) throw std::invalid_argument("Cannot call Add() after Build().");
    ++_tally->pending;
    CountSuccess(future).Catch([tally = _tally](const Error& error) {
      const std::lock_guard counting(tally->mutex);
      tally->value.exceptions.push_back(error);
    });
    future.Finally([tally = _tally] {
      const std::lock_guard counting(tally->mutex);
      --tally->pending;
      tally->CheckCompleted();
    });
    return *this;
  }

  IFuture<Value> Build() {
    const std::lock_guard lock(_tally->mutex);
    _tally->built = true;
    _tally->CheckCompleted();
    return _tally->futuresFuture;
  }

 private:
  struct Tally {
    void CheckCompleted() const {
      if (!built || pending > 0) return;
      if (value.exceptions.empty()) return futuresFuture.SetValue(value);
      futuresFuture.SetException(FutureCollectorException<T>(value));
    }

    std::recursive_mutex mutex;
    ISettableFuture<Value> futuresFuture;
    Value value;
    int pending = 0;
    bool built = false;
  };

  IFuture<> CountSuccess(const IFuture<T>& future) const {
    if constexpr (std::is_void_v<T>) {
      return future.Then([tally = _tally] {
        const std::lock_guard lock(tally->mutex);
        ++tally->value.completed;
      });
    } else {
      return future.Then([tally = _tally](T result) {
        const std::lock_guard lock(tally->mutex);
        tally->value.completed.push_back(std::move(result));
      });
    }
  }

  std::shared_ptr<Tally> _tally;
};

}  // namespace sdk
