#pragma once

#include "sdk/common/executor/IExecutor.h"

namespace sdk {

/// Base of executors, which supply their own kind of future and their own timers.
class AbstractExecutor : public IExecutor, public std::enable_shared_from_this<AbstractExecutor> {
 public:
  /// A future of this executor around the job, not yet started.
  virtual std::shared_ptr<AbstractFuture> CreateFuture(FutureWork job) = 0;

 protected:
  FutureState Submit(FutureWork job) final {
    const auto future = CreateFuture(std::move(job));
    future->Start();
    return future;
  }

  std::shared_ptr<SettableFuture> CreateSettable() final {
    return std::make_shared<SettableFuture>(weak_from_this());
  }
};

}  // namespace sdk
