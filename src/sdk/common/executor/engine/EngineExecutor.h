#pragma once

#include "sdk/common/executor/AbstractExecutor.h"
#include "sdk/common/executor/engine/EngineThread.h"

namespace sdk {

/// The executor of every SDK: runs its jobs on the main thread, from the frame loop.
class EngineExecutor final : public AbstractExecutor {
 public:
  EngineExecutor(ClockPtr timeFunctions, std::shared_ptr<EngineThread> thread)
      : _timeFunctions(std::move(timeFunctions)), _thread(std::move(thread)) {}

  std::shared_ptr<AbstractFuture> CreateFuture(FutureWork job) override;

 private:
  FutureState SubmitDelayed(int64_t delayMs, FutureWork job) override;

  ClockPtr _timeFunctions;
  std::shared_ptr<EngineThread> _thread;
};

}  // namespace sdk
