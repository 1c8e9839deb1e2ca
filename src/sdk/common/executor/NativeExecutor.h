#pragma once

#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

/// Native code reported a failure, or did not answer in time.
struct NativeExecutorException : Exception {
  using Exception::Exception;
};

/// Calls into the phone's native code.
class INativeExecutor {
 public:
  /// Starts a native operation, handing it the key that its reply must carry.
  using AsyncDelegate = std::function<void(const std::string& callbackKey)>;

  virtual ~INativeExecutor() = default;

  /// The payload of the reply "<key>:<0 or 1>:<payload>"; 1 marks a failure.
  virtual IFuture<std::string> ExecuteAsync(int64_t timeoutMs,
                                            const AsyncDelegate& asyncDelegate) = 0;
  /// The same, with the payload read as JSON.
  template <class T>
  IFuture<T> ExecuteAsync(int64_t timeoutMs, const AsyncDelegate& asyncDelegate) {
    return ExecuteAsync(timeoutMs, asyncDelegate).Then([](const std::string& payload) {
      return FromJson<T>(payload);
    });
  }

  /// A synchronous call; it is skipped where there is no native code.
  template <class F, class Result = std::invoke_result_t<F>>
  Result Execute(F call) {
    return HasNativeCode() ? call() : Result();
  }

 protected:
  virtual bool HasNativeCode() const = 0;
};

/// For builds without native code: calls nothing and answers empty values.
class NativeExecutor final : public INativeExecutor {
 public:
  explicit NativeExecutor(ExecutorPtr executor) : _executor(std::move(executor)) {}

  IFuture<std::string> ExecuteAsync(int64_t, const AsyncDelegate&) override {
    const auto future = _executor->CreateSettableFuture<std::string>();
    future.SetValue({});
    return future;
  }

 private:
  bool HasNativeCode() const override { return false; }

  ExecutorPtr _executor;
};

}  // namespace sdk
