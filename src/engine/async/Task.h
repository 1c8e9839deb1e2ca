#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Object.h"

namespace engine {

class Routine;
template <class T = void>
class Task;

namespace detail {

class Fiber;

/// The outcome of a task and whoever waits for it.
class TaskState {
 public:
  TaskState();
  /// Logs an error that nobody looked at.
  virtual ~TaskState();

  bool IsDone() const { return _done; }
  std::exception_ptr Error();
  void RethrowError();
  void SetError(std::exception_ptr error);
  /// Marks it done and runs the continuations, inside this call.
  void Finish();
  /// Nobody can finish it any more: lets go of whoever waits.
  void Abandon();
  /// Runs at once when it is already done.
  void OnDone(std::function<void()> continuation);

 private:
  std::vector<std::function<void()>> _continuations;
  std::exception_ptr _error;
  bool _done = false;
  bool _abandoned = false;
  bool _errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

/// What routines and tasks share: the things they may await, and the pin on their object.
class Promise {
 public:
  struct WaitAwaiter {
    Promise& promise;
    Wait wait;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const {}
  };

  template <class T>
  struct TaskAwaiter {
    Promise& promise;
    Task<T> task;
    bool await_ready() const { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) { promise.Park(handle, *task._state); }
    T await_resume() const { return task.Result(); }
  };

  WaitAwaiter await_transform(Wait wait);
  /// Anything with an `AsTask()` can be awaited: tasks, routine handles, loads, tweens.
  template <class Awaitable>
    requires requires(Awaitable& awaitable) { awaitable.AsTask(); }
  auto await_transform(Awaitable&& awaitable) {
    auto task = awaitable.AsTask();
    return TaskAwaiter<typename decltype(task)::Value>{*this, std::move(task)};
  }

 protected:
  explicit Promise(const Object* pinned);
  ~Promise();

  /// The fiber that will resume `handle`: the routine's own, or a new one for a task.
  std::shared_ptr<Fiber> FiberFor(std::coroutine_handle<> handle);
  void Park(std::coroutine_handle<> handle, TaskState& state);

  Fiber* _routineFiber = nullptr;

 private:
  friend class Fiber;

  std::shared_ptr<const Object> _pin;
  uint64_t _order;
};

class TaskPromiseBase : public Promise {
 public:
  using Promise::await_transform;
  /// A routine awaited by a task runs without a host.
  TaskAwaiter<void> await_transform(Routine routine);

  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() noexcept;
  void unhandled_exception();

 protected:
  TaskPromiseBase(const Object* pinned, TaskState* state);
  ~TaskPromiseBase();

  std::shared_ptr<TaskState> _state;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  void return_value(T value) { static_cast<TaskResult<T>&>(*_state).value = std::move(value); }
};
template <>
struct TaskReturn<void> : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  void return_void() const {}
};

/// A shared handle on a task's state, without its result type.
class TaskBase {
 public:
  TaskBase();
  explicit TaskBase(std::shared_ptr<TaskState> state);
  TaskBase(const TaskBase&);
  TaskBase& operator=(const TaskBase&);
  ~TaskBase();

  /// False for a default-constructed task, which counts as done with a default result.
  bool IsValid() const { return _state != nullptr; }
  bool IsDone() const { return !_state || _state->IsDone(); }
  bool IsFaulted() const { return Error() != nullptr; }
  std::exception_ptr Error() const;

  /// Calls `action` when the task ends, however it ends, unless `owner` was destroyed by then.
  void OnDone(ObjectRef owner, std::function<void()> action) const;

 protected:
  friend class Promise;
  /// Rethrows the task's error; throws too when the task is not done.
  void RequireResult() const;

  std::shared_ptr<TaskState> _state;
};

/// The producer's side of a task; when the last copy goes, whoever still waits is let go.
class TaskSourceBase {
 public:
  bool IsDone() const;
  void SetError(std::exception_ptr error) const;

 protected:
  explicit TaskSourceBase(TaskState* state);
  TaskSourceBase(const TaskSourceBase&);
  TaskSourceBase& operator=(const TaskSourceBase&);
  ~TaskSourceBase();
  void Finish() const;

  std::shared_ptr<TaskState> _state;

 private:
  std::shared_ptr<void> _abandonWithLastCopy;
};

}  // namespace detail

/// Work that starts at once, runs to its first real wait, and ends with a result or an error. It
/// need not be awaited (an error nobody sees is logged), and it goes on when its object is
/// destroyed: a member coroutine keeps `*this` readable. Take parameters by value.
template <class T>
class Task : public detail::TaskBase {
 public:
  using Value = T;
  using TaskBase::TaskBase;

  struct promise_type : detail::TaskReturn<T> {
    promise_type() : detail::TaskReturn<T>(nullptr, new detail::TaskResult<T>) {}
    template <class... Args>
    promise_type(const Object& self, const Args&...)
        : detail::TaskReturn<T>(&self, new detail::TaskResult<T>) {}
    Task get_return_object() { return Task(this->_state); }
  };

  /// The result of a finished task; rethrows its error.
  T Result() const {
    RequireResult();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        if (!_state) return T{};
      }
      return *static_cast<detail::TaskResult<T>&>(*_state).value;
    }
  }

  /// Calls `function` with the result, unless `owner` was destroyed by then. An error is logged.
  template <class Function>
  void Then(ObjectRef owner, Function function) const {
    // The state keeps its continuations, so they must not keep it.
    OnDone(owner, [state = std::weak_ptr(_state), function = std::move(function)]() mutable {
      const Task task(state.lock());
      if constexpr (std::is_void_v<T>) {
        task.Result();
        function();
      } else {
        function(task.Result());
      }
    });
  }

  const Task& AsTask() const { return *this; }
};

/// Turns a callback into a task. Copies share the task; only the first result counts.
template <class T = void>
class TaskSource : public detail::TaskSourceBase {
 public:
  TaskSource() : TaskSourceBase(new detail::TaskResult<T>) {}

  /// Whoever awaits continues inside this call.
  template <class U = T>
  void SetResult(U&& value) const {
    if (IsDone()) return;
    static_cast<detail::TaskResult<T>&>(*_state).value = std::forward<U>(value);
    Finish();
  }
  void SetResult() const
    requires std::is_void_v<T>
  {
    Finish();
  }

  Task<T> AsTask() const { return Task<T>(_state); }
};

inline Task<> CompletedTask() { return {}; }

template <class T>
Task<T> CompletedTask(T value) {
  TaskSource<T> source;
  source.SetResult(std::move(value));
  return source.AsTask();
}

/// Ends when all have ended, with the first error if there is one.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr firstError;
  for (const Task<T>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

/// Ends with the index of the first task to end.
Task<int> WhenAny(std::vector<detail::TaskBase> tasks);

/// A wait as a task, for `WhenAny` and for keeping.
Task<> After(Wait wait);

}  // namespace engine
