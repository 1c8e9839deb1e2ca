/*
 * Settles a future once and passes its outcome on. `Complete` stores the value and error, then
 * goes through catchers, continuations and final actions in that order; `AbstractFuture` reaches
 * it through `DoStart`, `SettableFuture` through its setters. `ThenFlatten`, `Recover` and
 * `RecoverWith` combine `Then` and `Catch` around a settable future that stands for the result.
 * The mutex covers state and registration, and callbacks run outside it, so they may call back
 * into the future.
 */
#include "sdk/common/executor/futures/AbstractCommonFuture.h"

#include <chrono>
#include <utility>
#include "sdk/common/executor/AbstractExecutor.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

const Logger& Log =
    LoggerManager::GetLogger("Orvane.CommonSdk.Executor.AbstractExecutor+AbstractCommonFuture");

std::any PassOn(const std::any& value) { return value; }

AbstractCommonFuture::Catcher Fails(std::shared_ptr<SettableFuture> result) {
  return [result](const Error& error) { result->SetException(error); };
}

FutureWork Fulfils(std::shared_ptr<SettableFuture> result) {
  return [result](const std::any& value) {
    result->SetValue(value);
    return std::any();
  };
}

}  // namespace

AbstractCommonFuture::AbstractCommonFuture(std::weak_ptr<AbstractExecutor> executor)
    : _executor(std::move(executor)) {}

AbstractCommonFuture::~AbstractCommonFuture() = default;

bool AbstractCommonFuture::IsDone() const {
  const std::lock_guard lock(_mutex);
  return _isDone;
}

Error AbstractCommonFuture::Exception() const {
  const std::lock_guard lock(_mutex);
  return _exception;
}

std::any AbstractCommonFuture::Value() const {
  const std::lock_guard lock(_mutex);
  return _value;
}

std::any AbstractCommonFuture::Get(int timeoutMs) const {
  std::unique_lock lock(_mutex);
  // Waits for the signal and not for `_isDone`: a future that runs a job signals only after going
  // through its callbacks.
  if (!_latch.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return _signalled; })) {
    throw TimeoutException();
  }
  if (_exception) _exception.Rethrow();
  return _value;
}

std::shared_ptr<AbstractFuture> AbstractCommonFuture::CreateContinuation(FutureWork work,
                                                                         bool async) const {
  if (!async) return std::make_shared<SynchronousFuture>(_executor, std::move(work));
  const auto executor = _executor.lock();
  if (!executor) throw NullReferenceException();
  return executor->CreateFuture(std::move(work));
}

FutureState AbstractCommonFuture::Then(FutureWork work, bool async) {
  const auto next = CreateContinuation(std::move(work), async);
  {
    const std::lock_guard lock(_mutex);
    // The check and the append share the lock under which `_isDone` is set, so a continuation is
    // either queued in time for `Complete` to find it or started below.
    if (!_isDone) return _nextFutures.emplace_back(next);
  }
  const Error error = Exception();
  next->Inherit(Value(), error);
  if (error) {
    next->DoStart();  // There is no job to run, so no reason to wait for the executor.
  } else {
    next->Start();
  }
  return next;
}

FutureState AbstractCommonFuture::ThenFlatten(std::function<FutureState(const std::any&)> work,
                                              bool async) {
  const auto result = std::make_shared<SettableFuture>(_executor);
  const auto step = [result, work = std::move(work)](const std::any& value) {
    // If `work` throws or answers with an empty future, this step fails, and the catcher below
    // hands the failure to `result`, as it does when this future itself fails.
    result->Follow(work(value));
    return std::any();
  };
  Then(step, async)->Catch(Fails(result));
  return result;
}

FutureState AbstractCommonFuture::Catch(Catcher catcher) {
  bool failed = false;
  {
    const std::lock_guard lock(_mutex);
    failed = static_cast<bool>(_exception);
    // A pending future queues the catcher, a failed one runs it below, and one that has succeeded
    // drops it.
    if (!_isDone) _catchers.push_back(catcher);
  }
  if (failed) RunCatcher(catcher);
  return Then(PassOn, false);
}

FutureState AbstractCommonFuture::Recover(std::function<std::any(const Error&)> replacement) {
  const auto result = std::make_shared<SettableFuture>(_executor);
  // The catcher only ever runs inside a call on this future, so `this` is alive.
  Then(Fulfils(result), false)->Catch([this, result, replacement](const Error& error) {
    // Clears the error on the source future itself, so whoever reads the source afterwards sees no
    // failure. If the replacement throws, its error goes to both the source and the result.
    ReplaceException({});
    try {
      result->SetValue(replacement(error));
    } catch (...) {
      ReplaceException(Error::Current());
      result->SetException(Error::Current());
    }
  });
  return result;
}

FutureState AbstractCommonFuture::RecoverWith(
    std::function<FutureState(const Error&)> replacement) {
  const auto result = std::make_shared<SettableFuture>(_executor);
  // A success goes through `Fulfils`, and the catcher has nothing to do; a failure skips that job
  // and reaches the catcher. Unlike `Recover`, this leaves the source's own error in place.
  Then(Fulfils(result), false)->Catch([result, replacement](const Error& error) {
    try {
      result->Follow(replacement(error));
    } catch (...) {
      result->SetException(Error::Current());
    }
  });
  return result;
}

void AbstractCommonFuture::Finally(Action finalAction) {
  {
    const std::lock_guard lock(_mutex);
    if (!_isDone) {
      _finalActions.push_back(std::move(finalAction));
      return;
    }
  }
  ExecuteFinalAction(finalAction);
}

void AbstractCommonFuture::Complete(std::any value, Error error, Wake wake) {
  const FutureState self = shared_from_this();  // A callback may drop the last other reference.
  {
    const std::lock_guard lock(_mutex);
    // Guarded by `_completed` because `FailAhead` may have set `_isDone` already, and the
    // callbacks must still run once after that.
    if (std::exchange(_completed, true)) return;
    _isDone = true;
    _value = std::move(value);
    _exception = error;
  }
  if (wake == Wake::BeforeCallbacks) Signal();

  // Nothing joins the lists of a done future, so they can be walked unlocked.
  for (const Catcher& catcher : std::exchange(_catchers, {})) {
    // Tests the original error, so every catcher runs even if an earlier one has replaced it; each
    // is given the error as it stands by then.
    if (error) RunCatcher(catcher);
  }
  for (const auto& next : std::exchange(_nextFutures, {})) {
    // Reads the outcome again, since a catcher that threw has changed the error that continuations
    // must inherit.
    next->Inherit(Value(), Exception());
    next->Start();
  }
  for (const Action& action : std::exchange(_finalActions, {})) ExecuteFinalAction(action);
  Signal();
}

void AbstractCommonFuture::FailAhead(Error error) {
  const std::lock_guard lock(_mutex);
  if (_completed) return;
  _isDone = true;
  _exception = std::move(error);
}

void AbstractCommonFuture::RunCatcher(const Catcher& catcher) {
  try {
    catcher(Exception());
  } catch (...) {
    ReplaceException(Error::Current());
  }
}

void AbstractCommonFuture::ReplaceException(Error error) {
  const std::lock_guard lock(_mutex);
  _exception = std::move(error);
}

void AbstractCommonFuture::Signal() {
  const std::lock_guard lock(_mutex);
  _signalled = true;
  _latch.notify_all();
}

void AbstractCommonFuture::ExecuteFinalAction(const Action& action) {
  try {
    action();
  } catch (...) {
    const Error error = Error::Current();
    Log.Error(error, "Failed executing Finally action for a future: " + error.Message());
  }
}

AbstractFuture::AbstractFuture(std::weak_ptr<AbstractExecutor> executor, FutureWork action)
    : AbstractCommonFuture(std::move(executor)), _action(std::move(action)) {}

void AbstractFuture::Cancel() {
  if (IsDone()) return;
  // Completes on the calling thread without waiting for the executor. A run that was queued
  // earlier then finds the job gone and the future done, and its `Complete` returns at once. A job
  // already running is not interrupted.
  FailAhead(FutureCancelledException());
  DoStart();
}

void AbstractFuture::Inherit(std::any input, Error error) {
  if (error) return FailAhead(std::move(error));
  const std::lock_guard lock(_jobMutex);
  _input = std::move(input);
}

void AbstractFuture::DoStart() {
  std::unique_lock lock(_jobMutex);
  // Takes the job out so that it runs at most once and its closure is freed when this call ends.
  // The lock is released before the job runs, since a job that cancels its own future comes back
  // here and locks again.
  const FutureWork action = std::exchange(_action, nullptr);
  const std::any input = std::exchange(_input, {});
  lock.unlock();

  Error error = Exception();
  std::any value;
  // False after `FailAhead`, so a cancelled future or one that inherited a failure skips its job
  // and completes with the error read above.
  if (!IsDone()) {
    try {
      value = action(input);
    } catch (...) {
      error = Error::Current();
    }
  }
  Complete(std::move(value), std::move(error), Wake::AfterCallbacks);
}

void SettableFuture::SetValue(std::any value) {
  Complete(std::move(value), {}, Wake::BeforeCallbacks);
}

void SettableFuture::SetException(Error error) {
  // An empty error passed to `Complete` would count as a success without a value.
  if (error) Complete({}, std::move(error), Wake::BeforeCallbacks);
}

void SettableFuture::Cancel() {
  if (!IsDone()) SetException(FutureCancelledException());
}

void SettableFuture::Follow(const FutureState& source) {
  // The throw lets `ThenFlatten` and `RecoverWith`, which call this where errors are caught, turn
  // a missing future into a failed result.
  if (!source) throw NullReferenceException();
  const auto self = std::static_pointer_cast<SettableFuture>(shared_from_this());
  // If the source gives 5, `Fulfils` sets 5 here; if it fails, that step is skipped and its
  // catcher passes the error on. Both closures hold this future, so a pending source keeps it
  // alive.
  source->Then(Fulfils(self), false)->Catch(Fails(self));
}

}  // namespace sdk
