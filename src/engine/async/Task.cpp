/*
 * Carries the outcome of a task from its producer to whoever waits. A coroutine's promise or a
 * task source writes to a shared TaskState, and Finish runs the continuations that OnDone left
 * there. An awaiting coroutine is parked as a fiber held by such a continuation, so Abandon lets
 * it go by discarding the list. An error must be stored before Finish, since waiters read it
 * inside that call.
 */
#include "engine/async/Task.h"

#include "engine/async/Fiber.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {

TaskState::TaskState() = default;

TaskState::~TaskState() {
  if (_error && !_errorSeen) Log::Exception(_error, "a task that nobody awaited");
}

std::exception_ptr TaskState::Error() {
  _errorSeen = true;
  return _error;
}

void TaskState::RethrowError() {
  if (Error()) std::rethrow_exception(_error);
}

void TaskState::SetError(std::exception_ptr error) { _error = std::move(error); }

void TaskState::Finish() {
  if (std::exchange(_done, true)) return;
  // The list is moved out first; a continuation added meanwhile finds the task done and runs at
  // once.
  for (const auto& continuation : std::exchange(_continuations, {})) {
    Guarded("a task's continuation", continuation);
  }
}

void TaskState::Abandon() {
  _abandoned = true;
  std::exchange(_continuations, {}).clear();
}

void TaskState::OnDone(std::function<void()> continuation) {
  // Done is asked first, because a finished task is abandoned too when its coroutine frame goes.
  if (_done) {
    continuation();
  } else if (!_abandoned) {
    _continuations.push_back(std::move(continuation));
  }
}

Promise::Promise(const Object* pinned)
    : _pin(pinned ? pinned->weak_from_this().lock() : nullptr), _order(Fiber::NextOrder()) {}

Promise::~Promise() = default;

Promise::WaitAwaiter Promise::await_transform(Wait wait) { return {*this, std::move(wait)}; }

bool Promise::WaitAwaiter::await_ready() const {
  return wait.kind == Wait::Kind::None || (wait.kind == Wait::Kind::Until && wait.condition());
}

void Promise::WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
  promise.FiberFor(handle)->WaitFor(std::move(wait));
}

std::shared_ptr<Fiber> Promise::FiberFor(std::coroutine_handle<> handle) {
  return _routineFiber ? _routineFiber->shared_from_this()
                       : std::make_shared<Fiber>(handle, _order);
}

void Promise::Park(std::coroutine_handle<> handle, TaskState& state) {
  state.OnDone([fiber = FiberFor(handle)] { fiber->Resume(); });
}

TaskPromiseBase::TaskPromiseBase(const Object* pinned, TaskState* state)
    : Promise(pinned), _state(state) {}

TaskPromiseBase::~TaskPromiseBase() { _state->Abandon(); }

// The routine starts here, before the task suspends. An error it throws is logged by its fiber and
// does not reach the task, which just goes on.
Promise::TaskAwaiter<void> TaskPromiseBase::await_transform(Routine routine) {
  return {*this, StartRoutineFor(nullptr, std::move(routine)).AsTask()};
}

std::suspend_never TaskPromiseBase::final_suspend() noexcept {
  _state->Finish();
  return {};
}

void TaskPromiseBase::unhandled_exception() { _state->SetError(std::current_exception()); }

TaskBase::TaskBase() = default;
TaskBase::TaskBase(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
TaskBase::TaskBase(const TaskBase&) = default;
TaskBase& TaskBase::operator=(const TaskBase&) = default;
TaskBase::~TaskBase() = default;

std::exception_ptr TaskBase::Error() const { return _state ? _state->Error() : nullptr; }

void TaskBase::OnDone(ObjectRef owner, std::function<void()> action) const {
  auto whileOwnerLives = [owner, action = std::move(action)] {
    // An unassigned owner never prevents the call, a destroyed one does, and a live one is pinned
    // during the action.
    if (owner.IsAssigned() && !owner) return;
    const auto pin = owner ? owner.Peek()->weak_from_this().lock() : nullptr;
    action();
  };
  if (!_state) return whileOwnerLives();
  // The copy keeps the state when an action that runs at once destroys this task.
  std::shared_ptr<TaskState> { _state } -> OnDone(std::move(whileOwnerLives));
}

void TaskBase::RequireResult() const {
  if (!IsDone()) throw std::logic_error("Asked an unfinished task for its result");
  if (_state) _state->RethrowError();
}

// A null shared_ptr still calls its deleter with the last copy, so the state is abandoned when no
// source is left; after a result that changes nothing.
TaskSourceBase::TaskSourceBase(TaskState* state)
    : _state(state), _abandonWithLastCopy(nullptr, [kept = _state](void*) { kept->Abandon(); }) {}

TaskSourceBase::TaskSourceBase(const TaskSourceBase&) = default;
TaskSourceBase& TaskSourceBase::operator=(const TaskSourceBase&) = default;
TaskSourceBase::~TaskSourceBase() = default;

bool TaskSourceBase::IsDone() const { return _state->IsDone(); }

void TaskSourceBase::SetError(std::exception_ptr error) const {
  if (IsDone()) return;
  _state->SetError(std::move(error));
  Finish();
}

void TaskSourceBase::Finish() const {
  // A continuation may destroy this source.
  std::shared_ptr<TaskState> { _state } -> Finish();
}

}  // namespace detail

// With task 0 unfinished and tasks 1 and 2 done, the loop sets 1 and the later SetResult(2) is
// ignored. An empty list leaves no copy of the source, so that task never ends.
Task<int> WhenAny(std::vector<detail::TaskBase> tasks) {
  const TaskSource<int> first;
  for (int index = 0; index < std::ssize(tasks); ++index) {
    tasks[index].OnDone(nullptr, [first, index] { first.SetResult(index); });
  }
  return first.AsTask();
}

// The task starts at once, so the time runs from this call and not from a later co_await.
Task<> After(Wait wait) { co_await std::move(wait); }

}  // namespace engine
