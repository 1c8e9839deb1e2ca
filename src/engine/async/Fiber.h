#pragma once

#include "engine/async/Routine.h"

namespace engine::detail {

/// A suspended line of execution: a started routine with its nested ones, or a task during one
/// wait. Whoever will resume a fiber owns it; when nobody does, its coroutine is discarded.
class Fiber : public std::enable_shared_from_this<Fiber> {
 public:
  /// The moments of a frame at which fibers resume.
  enum class Pass { Frame, FixedStep, EndOfFrame };

  Fiber(std::coroutine_handle<> handle, uint64_t order);
  ~Fiber();

  /// Takes over a routine without running it yet. Empty for an empty routine.
  static std::shared_ptr<Fiber> Adopt(Routine routine, ObjectRef owner);
  static uint64_t NextOrder();

  void Resume();
  void Stop();
  bool IsLive() const { return _root && !_stopped && (!_owner.IsAssigned() || _owner); }
  Task<> Completion();

  /// Called while suspending.
  void WaitFor(Wait wait);
  void Enter(Routine& child, std::coroutine_handle<> parent);
  void Leave(Routine::promise_type& promise);

  /// Resumes the fibers that are due, in the order in which they were started.
  static void Run(Pass pass);
  /// Frees the coroutines that will never resume. Waits for the frame's end, since one of them may
  /// still be on the call stack when it is dropped.
  static void DiscardDropped();
  static void StopAll();

 private:
  bool IsDue(Pass pass);
  void End();

  std::coroutine_handle<> _root, _current;
  ObjectRef _owner;
  uint64_t _order;
  Wait _wait;
  double _deadline = 0;
  uint64_t _waitedAt = 0;  ///< The frame, or the count of passes, at which the wait began.
  std::optional<TaskSource<>> _completion;
  bool _isRoutine = false;
  bool _running = false;
  bool _continues = false;  ///< `_current` changed and goes on without a wait.
  bool _stopped = false;
  bool _listed = false;
};

}  // namespace engine::detail
