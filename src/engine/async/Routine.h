#pragma once

#include "engine/async/Task.h"

namespace engine {

/// Work spread over frames. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited, and it dies with a deactivated or destroyed host. Take parameters by value.
class [[nodiscard("A routine does nothing until it is started or awaited")]] Routine {
 public:
  class promise_type;

  /// A routine that ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

 private:
  friend class detail::Fiber;
  struct NestedAwaiter;

  std::coroutine_handle<promise_type> _handle;
};

struct Routine::NestedAwaiter {
  promise_type& parent;
  Routine child;
  bool await_ready() const { return !child._handle; }
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const;
};

class Routine::promise_type : public detail::Promise {
 public:
  promise_type() : Promise(nullptr) {}
  template <class... Args>
  promise_type(const Object& self, const Args&...) : Promise(&self) {}

  using Promise::await_transform;
  /// A nested routine runs on its parent's host; the parent resumes in the frame it ends in.
  NestedAwaiter await_transform(Routine child);

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() noexcept;
  void return_void() const {}
  void unhandled_exception();

 private:
  friend class detail::Fiber;
  friend struct NestedAwaiter;

  std::coroutine_handle<> _parent;
  std::exception_ptr _error;
};

/// A started routine. It tests true while the routine runs, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle();
  RoutineHandle(std::nullptr_t) : RoutineHandle() {}
  explicit RoutineHandle(const std::shared_ptr<detail::Fiber>& fiber);
  RoutineHandle(const RoutineHandle&);
  RoutineHandle& operator=(const RoutineHandle&);
  ~RoutineHandle();

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Safe at any time. A routine that stops itself runs on to its next wait.
  void Stop() const;
  /// Ends when the routine ends or is stopped.
  Task<> AsTask() const;

 private:
  std::weak_ptr<detail::Fiber> _fiber;
};

/// Starts a routine that no component hosts. It ends once `owner` is destroyed; a null owner never
/// ends it.
RoutineHandle StartRoutineFor(ObjectRef owner, Routine routine);

/// Calls `action` after the wait unless `owner` was destroyed by then (null: in any case):
/// `CallAfter(this, Seconds(0.5), [this] { ... })`. Deactivating the owner does not stop it.
RoutineHandle CallAfter(ObjectRef owner, Wait wait, std::function<void()> action);

}  // namespace engine
