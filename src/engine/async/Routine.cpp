/*
 * Connects routines to the fiber that runs them. A routine starts suspended; StartRoutineFor gives
 * it to a fiber, which runs it inside that call up to its first wait, while awaiting it in another
 * routine hands it to the parent's fiber. Handles refer to the fiber weakly, so they neither
 * prolong a routine nor dangle after it.
 */
#include "engine/async/Routine.h"

#include "engine/async/Fiber.h"

namespace engine {
namespace {

Routine WaitThenCall(ObjectRef owner, Wait wait, std::function<void()> action) {
  co_await std::move(wait);
  // Keeps the owner's memory while the action runs, since the action may destroy the owner.
  const auto pin = owner ? owner.Peek()->weak_from_this().lock() : nullptr;
  if (action) action();
}

}  // namespace

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(_handle, other._handle);
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> handle) {
  parent._routineFiber->Enter(child, handle);
}

void Routine::NestedAwaiter::await_resume() const {
  // An empty child is never entered and has no promise to ask.
  if (child._handle && child._handle.promise()._error) {
    std::rethrow_exception(child._handle.promise()._error);
  }
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine child) {
  return {*this, std::move(child)};
}

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine._handle = std::coroutine_handle<promise_type>::from_promise(*this);
  return routine;
}

// Leave picks the parent to go on with; staying suspended keeps the frame, and the error in it,
// until the parent has read it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
  _routineFiber->Leave(*this);
  return {};
}

void Routine::promise_type::unhandled_exception() { _error = std::current_exception(); }

RoutineHandle::RoutineHandle() = default;
RoutineHandle::RoutineHandle(const std::shared_ptr<detail::Fiber>& fiber) : _fiber(fiber) {}
RoutineHandle::RoutineHandle(const RoutineHandle&) = default;
RoutineHandle& RoutineHandle::operator=(const RoutineHandle&) = default;
RoutineHandle::~RoutineHandle() = default;

bool RoutineHandle::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && fiber->IsLive();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = _fiber.lock()) fiber->Stop();
}

Task<> RoutineHandle::AsTask() const {
  const auto fiber = _fiber.lock();
  return fiber ? fiber->Completion() : Task<>();
}

RoutineHandle StartRoutineFor(ObjectRef owner, Routine routine) {
  const auto fiber = detail::Fiber::Adopt(std::move(routine), owner);
  if (fiber) fiber->Resume();
  return RoutineHandle(fiber);
}

RoutineHandle CallAfter(ObjectRef owner, Wait wait, std::function<void()> action) {
  // Frames(0) does not suspend, so with it the action runs before CallAfter returns and the handle
  // tests false.
  return StartRoutineFor(owner, WaitThenCall(owner, std::move(wait), std::move(action)));
}

}  // namespace engine
