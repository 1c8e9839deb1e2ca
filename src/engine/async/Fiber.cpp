/*
 * Resumes suspended coroutines at three moments of a frame and frees those that will never go on.
 * WaitFor puts a fiber on a shared list; Run walks that list, asks IsDue and calls Resume, and a
 * routine that waits again keeps its place. Stop only sets a flag while the fiber runs, and End
 * follows once control is back. Unfinished coroutines go to the dropped list, which DiscardDropped
 * must empty while none of them is on the call stack.
 */
#include "engine/async/Fiber.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Type.h"

namespace engine::detail {
namespace {

/// A wait given in single precision must not take an extra frame for its rounding.
constexpr double kTolerance = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<Fiber>> waiting;
  std::unordered_set<Fiber*> all;  ///< Also those that wait for a task.
  std::vector<std::coroutine_handle<>> dropped;
  uint64_t passes[3] = {};
  uint64_t nextOrder = 0;
  bool unsorted = false;
};

Scheduler& TheScheduler() {
  // Never deleted, so that fibers destroyed during static destruction still find it.
  static auto* scheduler = new Scheduler;
  return *scheduler;
}

uint64_t& PassCount(Fiber::Pass pass) { return TheScheduler().passes[static_cast<int>(pass)]; }

}  // namespace

Fiber::Fiber(std::coroutine_handle<> handle, uint64_t order)
    : _root(handle), _current(handle), _order(order) {
  TheScheduler().all.insert(this);
}

Fiber::~Fiber() {
  TheScheduler().all.erase(this);
  if (_root) TheScheduler().dropped.push_back(_root);
}

uint64_t Fiber::NextOrder() { return TheScheduler().nextOrder++; }

std::shared_ptr<Fiber> Fiber::Adopt(Routine routine, ObjectRef owner) {
  const auto handle = std::exchange(routine._handle, nullptr);
  if (!handle) return nullptr;
  // The order is drawn here and not taken from the promise, so routines resume in the order of
  // their start, not of their creation.
  auto fiber = std::make_shared<Fiber>(handle, NextOrder());
  fiber->_isRoutine = true;
  fiber->_owner = owner;
  handle.promise()._routineFiber = fiber.get();
  return fiber;
}

void Fiber::Resume() {
  if (!IsLive()) return Stop();
  _wait.kind = Wait::Kind::None;
  if (!_isRoutine) return std::exchange(_root, nullptr).resume();  // A task frees itself.

  const auto self = shared_from_this();
  _running = true;
  // Entering or leaving a nested routine only changes _current, and this loop resumes it, so deep
  // nesting does not deepen the call stack.
  do {
    _continues = false;
    _current.resume();
  } while (_continues && !_stopped);
  _running = false;
  if (_stopped || _root.done()) End();
}

void Fiber::Stop() {
  _stopped = true;
  if (!_running) End();
}

void Fiber::End() {
  if (!_root) return;
  const auto root = std::exchange(_root, nullptr);
  _wait = {};
  if (root.done()) {
    root.destroy();
  } else {
    TheScheduler().dropped.push_back(root);
  }
  if (const auto completion = std::exchange(_completion, std::nullopt)) completion->SetResult();
}

Task<> Fiber::Completion() {
  if (!_root) return {};
  if (!_completion) _completion.emplace();
  return _completion->AsTask();
}

void Fiber::Enter(Routine& child, std::coroutine_handle<> parent) {
  Routine::promise_type& promise = child._handle.promise();
  promise._routineFiber = this;
  promise._parent = parent;
  _current = child._handle;
  _continues = true;
}

void Fiber::Leave(Routine::promise_type& promise) {
  if (promise._parent) {
    _current = promise._parent;
    _continues = true;
  } else if (promise._error) {
    const Object* owner = _owner.Peek();
    Log::Exception(promise._error, owner ? "a routine of " + owner->GetType().Name() : "a routine");
  }
}

void Fiber::WaitFor(Wait wait) {
  _wait = std::move(wait);
  _waitedAt = Time::FrameCount();
  switch (_wait.kind) {
    case Wait::Kind::Seconds:
      // Seconds(0.1f) holds 0.1000000015; less the tolerance it is due after 0.0999900015, so a
      // clock that has moved by exactly 0.1 does not miss it.
      _deadline = Time::PreciseNow() + _wait.amount - kTolerance;
      break;
    case Wait::Kind::RealSeconds:
      _deadline = Time::PreciseUnscaledNow() + _wait.amount - kTolerance;
      break;
    case Wait::Kind::EndOfFrame:
      // Run raises the count before it asks: a wait begun during pass 7 stores 7, fails 7 < 7 and
      // is due in pass 8.
      _waitedAt = PassCount(Pass::EndOfFrame);
      break;
    case Wait::Kind::FixedStep:
      _waitedAt = PassCount(Pass::FixedStep);
      break;
    default:
      break;
  }
  if (std::exchange(_listed, true)) return;
  Scheduler& scheduler = TheScheduler();
  // A task makes a new fiber with its old order for each wait, so a fiber may arrive behind later
  // ones.
  if (!scheduler.waiting.empty() && scheduler.waiting.back()->_order > _order) {
    scheduler.unsorted = true;
  }
  scheduler.waiting.push_back(shared_from_this());
}

bool Fiber::IsDue(Pass pass) {
  if (pass != Pass::Frame) {
    const auto kind = pass == Pass::EndOfFrame ? Wait::Kind::EndOfFrame : Wait::Kind::FixedStep;
    return _wait.kind == kind && _waitedAt < PassCount(pass);
  }
  const uint64_t frames = Time::FrameCount() - _waitedAt;
  switch (_wait.kind) {
    case Wait::Kind::Frames:
      return frames >= _wait.amount;
    case Wait::Kind::Seconds:
      // Negated so that a NaN deadline counts as reached instead of never.
      return frames > 0 && !(Time::PreciseNow() < _deadline);
    case Wait::Kind::RealSeconds:
      return frames > 0 && !(Time::PreciseUnscaledNow() < _deadline);
    case Wait::Kind::Until: {
      bool holds = false;
      _running = true;  // The condition may stop its own routine.
      const bool asked = Guarded("a wait's condition", [&] { holds = _wait.condition(); });
      _running = false;
      // Ending clears the wait, and with it the condition, so it has to happen after the condition
      // has returned.
      if (!asked || _stopped) Stop();
      return holds;
    }
    default:
      return false;
  }
}

void Fiber::Run(Pass pass) {
  Scheduler& scheduler = TheScheduler();
  auto& waiting = scheduler.waiting;
  ++PassCount(pass);
  if (std::exchange(scheduler.unsorted, false)) {
    std::ranges::stable_sort(waiting, {}, [](const auto& fiber) { return fiber->_order; });
  }

  bool anyLeft = false;
  // An index and a count taken up front allow Resume to add fibers, which get their first turn in
  // a later pass.
  for (size_t index = 0, count = waiting.size(); index < count; ++index) {
    Fiber& fiber = *waiting[index];
    if (!fiber.IsLive()) {
      fiber.Stop();
    } else if (fiber.IsDue(pass)) {
      fiber.Resume();
    }
    // No wait is left when the fiber ended or is parked on a task, whose continuation then owns
    // it.
    anyLeft |= fiber._wait.kind == Wait::Kind::None;
  }
  if (!anyLeft) return;
  std::erase_if(waiting, [](const std::shared_ptr<Fiber>& fiber) {
    fiber->_listed = fiber->_wait.kind != Wait::Kind::None;
    return !fiber->_listed;
  });
}

void Fiber::DiscardDropped() {
  auto& dropped = TheScheduler().dropped;
  while (!dropped.empty()) {
    // Popped before it is destroyed, since the destructors it runs may drop further coroutines.
    const std::coroutine_handle<> handle = dropped.back();
    dropped.pop_back();
    handle.destroy();
  }
}

void Fiber::StopAll() {
  // A coroutine that holds the source of the task it awaits keeps itself alive, until now.
  std::vector<std::shared_ptr<Fiber>> fibers;
  for (Fiber* fiber : TheScheduler().all) fibers.push_back(fiber->shared_from_this());
  std::ranges::sort(fibers, {}, [](const auto& fiber) { return fiber->_order; });
  TheScheduler().waiting.clear();
  for (const auto& fiber : fibers) {
    // Without its source the completion is abandoned, so stopping the fiber resumes nobody who
    // awaits it.
    fiber->_completion.reset();
    fiber->Stop();
  }
  DiscardDropped();
}

}  // namespace engine::detail
