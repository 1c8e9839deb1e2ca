#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Asset loads, screen transitions and web requests are awaited directly; a failed load gives an
/// empty result. This gives the same wait as a task, for keeping.
struct AwaiterExtensions {
  template <class Operation>
  static auto GetAwaiter(const Operation& operation) {
    return operation.AsTask();
  }
};

/// Makes anything awaitable that reports its end through a callback.
class GenericAsyncOperation {
 public:
  /// `onCompleteHandler` arranges for the callback it is given to be called once, at the end.
  explicit GenericAsyncOperation(Action<Action<>> onCompleteHandler,
                                 std::function<Value()> resultRetriever = {})
      : _onCompleteHandler(std::move(onCompleteHandler)),
        _resultRetriever(std::move(resultRetriever)) {}

  /// Each await subscribes anew.
  Task<Value> AsTask() const {
    const TaskSource<Value> source;
    _onCompleteHandler([source, retrieve = _resultRetriever] {
      source.SetResult(retrieve ? retrieve() : Value());
    });
    return source.AsTask();
  }

  /// Awaiting it after this throws.
  void Dispose() {
    _onCompleteHandler = nullptr;
    _resultRetriever = nullptr;
  }

 private:
  Action<Action<>> _onCompleteHandler;
  std::function<Value()> _resultRetriever;
};

}  // namespace quillmoor
