#pragma once

#include <any>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include "sdk/common/utils/Error.h"

namespace sdk {

class AbstractCommonFuture;
class AbstractExecutor;
class AbstractFuture;

using Action = std::function<void()>;
using FutureState = std::shared_ptr<AbstractCommonFuture>;
/// The job of a future. It is given the result of the future it follows, if it follows one.
using FutureWork = std::function<std::any(const std::any& input)>;

/// What a cancelled future fails with; producers recognise cancellation by it.
struct FutureCancelledException : Exception {
  FutureCancelledException() : Exception("The future was cancelled.") {}
};

/// The untyped state behind every future: its outcome and whatever waits for it.
/// Callers use it through `IFuture<T>`.
///
/// A future owns its continuations and they never own it, and completing lets go of every
/// closure, so an abandoned chain frees itself.
class AbstractCommonFuture : public std::enable_shared_from_this<AbstractCommonFuture> {
 public:
  using Catcher = std::function<void(const Error&)>;

  explicit AbstractCommonFuture(std::weak_ptr<AbstractExecutor> executor);
  virtual ~AbstractCommonFuture();

  bool IsDone() const;
  Error Exception() const;
  /// The result; empty while pending and after a failure.
  std::any Value() const;
  std::any Get(int timeoutMs) const;
  virtual void Cancel() = 0;

  FutureState Then(FutureWork work, bool async);
  /// As `Then`, for work that answers with a future of its own.
  FutureState ThenFlatten(std::function<FutureState(const std::any&)> work, bool async);
  /// Observes a failure without recovering from it. If the catcher throws, that becomes the
  /// failure.
  FutureState Catch(Catcher catcher);
  FutureState Recover(std::function<std::any(const Error&)> replacement);
  FutureState RecoverWith(std::function<FutureState(const Error&)> replacement);
  void Finally(Action finalAction);

 protected:
  enum class Wake { BeforeCallbacks, AfterCallbacks };

  /// Records the outcome, then runs catchers, continuations and final actions. The first call wins.
  void Complete(std::any value, Error error, Wake wake);
  /// Marks the future failed, leaving its callbacks to the `Complete` that follows.
  void FailAhead(Error error);

 private:
  std::shared_ptr<AbstractFuture> CreateContinuation(FutureWork work, bool async) const;
  void RunCatcher(const Catcher& catcher);
  void ReplaceException(Error error);
  void Signal();
  static void ExecuteFinalAction(const Action& action);

  std::weak_ptr<AbstractExecutor> _executor;
  mutable std::mutex _mutex;
  mutable std::condition_variable _latch;
  bool _isDone = false;
  bool _completed = false;
  bool _signalled = false;
  std::any _value;
  Error _exception;
  std::vector<Catcher> _catchers;
  std::vector<std::shared_ptr<AbstractFuture>> _nextFutures;
  std::vector<Action> _finalActions;
};

/// A future that gets its outcome by running a job. Subclasses decide where the job runs.
class AbstractFuture : public AbstractCommonFuture {
 public:
  AbstractFuture(std::weak_ptr<AbstractExecutor> executor, FutureWork action);

  virtual void Start() = 0;
  void Cancel() override;

  /// Hands over the outcome of the future this one follows, ahead of `Start`.
  void Inherit(std::any input, Error error);
  /// The run: calls the job, unless the future has failed already, and completes.
  void DoStart();

 private:
  std::mutex _jobMutex;
  FutureWork _action;
  std::any _input;
};

/// Runs its job on the thread that starts it.
class SynchronousFuture final : public AbstractFuture {
 public:
  using AbstractFuture::AbstractFuture;
  void Start() override { DoStart(); }
};

/// A future that a producer completes by hand.
class SettableFuture final : public AbstractCommonFuture {
 public:
  using AbstractCommonFuture::AbstractCommonFuture;

  void SetValue(std::any value);
  /// An empty error is ignored.
  void SetException(Error error);
  void Cancel() override;
  /// Completes as `source` does. An empty source throws.
  void Follow(const FutureState& source);

  std::any data;  ///< A free slot for the producer.
};

}  // namespace sdk
