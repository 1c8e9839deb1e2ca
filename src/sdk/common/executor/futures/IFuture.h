#pragma once

#include <limits>
#include <type_traits>
#include "sdk/common/executor/futures/AbstractCommonFuture.h"

namespace sdk {

template <class T = void>
class IFuture;

namespace detail {

template <class R>
concept Future = requires { typename R::IsFuture; };

/// The value type that a function returning `R` gives to its future.
template <class R>
struct Flattened {
  using Type = R;
};
template <Future R>
struct Flattened<R> {
  using Type = typename R::ValueType;
};

template <class T>
T Unbox(const std::any& boxed) {
  if constexpr (!std::is_void_v<T>) return boxed.has_value() ? std::any_cast<T>(boxed) : T{};
}

/// Calls `step` with the source's value if it takes one.
template <class T, class F>
auto Call(F& step, const std::any& input) {
  if constexpr (std::is_invocable_v<F&>) {
    return step();
  } else {
    return step(Unbox<T>(input));
  }
}

template <class T, class F>
using StepResult = decltype(Call<T>(std::declval<F&>(), std::any()));

template <class T, class F>
FutureWork ToWork(F step) {
  return [step = std::move(step)](const std::any& input) mutable {
    if constexpr (std::is_void_v<StepResult<T, F>>) {
      Call<T>(step, input);
      return std::any();
    } else {
      return std::any(Call<T>(step, input));
    }
  };
}

}  // namespace detail

/// A handle on the one-time outcome of asynchronous work: a `T` or an error. Copies share the
/// outcome. `IFuture<>` has no value, and every future converts to it.
template <class T>
class IFuture {
 public:
  using IsFuture = void;
  using ValueType = T;

  /// No future at all; using it throws.
  IFuture() = default;
  explicit IFuture(FutureState state) : _state(std::move(state)) {}
  template <class U>
    requires std::is_void_v<T>
  IFuture(const IFuture<U>& typed) : _state(typed.State()) {}

  explicit operator bool() const { return _state != nullptr; }
  bool operator==(const IFuture&) const = default;
  const FutureState& State() const { return _state; }

  bool IsDone() const { return Core().IsDone(); }
  Error Exception() const { return Core().Exception(); }
  /// The result, or a default `T` while pending and after a failure.
  T Value() const { return detail::Unbox<T>(Core().Value()); }
  /// Blocks until done, then returns the result or throws the failure. Never wait on the main
  /// thread for work that needs the main thread.
  T Get(int timeoutMs = std::numeric_limits<int>::max()) const {
    return detail::Unbox<T>(Core().Get(timeoutMs));
  }
  /// Fails this future, and so those chained on it, with `FutureCancelledException`.
  void Cancel() const { Core().Cancel(); }

  /// Runs `step` after a success: at once, or through the executor when `async`. The step may take
  /// the value, and may return nothing, a value, or a future that the result then follows.
  template <class F>
  auto Then(F step, bool async = false) const {
    using Result = detail::StepResult<T, F>;
    if constexpr (detail::Future<Result>) {
      auto work = [step = std::move(step)](const std::any& input) mutable {
        return detail::Call<T>(step, input).State();
      };
      return IFuture<typename Result::ValueType>(Core().ThenFlatten(std::move(work), async));
    } else {
      return IFuture<Result>(Core().Then(detail::ToWork<T>(std::move(step)), async));
    }
  }

  /// Runs `handler` with the error after a failure. A handler that returns nothing only observes
  /// it; one that returns a `T` or a future of `T` recovers.
  template <class F>
  IFuture Catch(F handler) const {
    using Result = std::invoke_result_t<F&, const Error&>;
    if constexpr (std::is_void_v<Result>) {
      return IFuture(Core().Catch(std::move(handler)));
    } else if constexpr (detail::Future<Result>) {
      return IFuture(Core().RecoverWith(
          [handler](const Error& error) mutable { return IFuture(handler(error)).State(); }));
    } else {
      return IFuture(Core().Recover(
          [handler](const Error& error) mutable { return std::any(T(handler(error))); }));
    }
  }

  /// Runs `finalAction` once the future is done, whatever the outcome.
  void Finally(Action finalAction) const { Core().Finally(std::move(finalAction)); }

 protected:
  AbstractCommonFuture& Core() const {
    if (!_state) throw NullReferenceException();
    return *_state;
  }

 private:
  FutureState _state;
};

/// The producer's end of a future. The first completion wins; later ones are ignored.
template <class T = void>
class ISettableFuture : public IFuture<T> {
 public:
  ISettableFuture() = default;
  explicit ISettableFuture(std::shared_ptr<SettableFuture> state) : IFuture<T>(std::move(state)) {}

  void SetValue() const
    requires std::is_void_v<T>
  {
    Settable().SetValue({});
  }
  template <class U = T>
  void SetValue(std::type_identity_t<U> value) const {
    Settable().SetValue(std::move(value));
  }
  void SetException(Error error) const { Settable().SetException(std::move(error)); }
  /// Completes as `source` does.
  void Follow(const IFuture<T>& source) const { Settable().Follow(source.State()); }
  /// A free slot for the producer.
  std::any& Data() const { return Settable().data; }

 private:
  SettableFuture& Settable() const { return static_cast<SettableFuture&>(this->Core()); }
};

}  // namespace sdk
