#pragma once

#include "game/meta/progression/RoomProgressionManager.h"

namespace quillmoor {

/// What a star spend on a prize track ended with.
struct ProgressSpendResult {
  Shared<Object> context;
  Shared<RoomReward> grantedReward;  ///< Granted and consumed in this spend, or none.
  float startingProgression = 0;
  float finalProgression = 0;
};

/// One awaitable star spend on a prize track: adds the stars, grants and consumes a prize that
/// became due, saves, and completes once the manager has shown it. The untyped core of
/// `UpdateProgressAndGrantRewardsAsyncOperation`.
class ProgressSpendOperation : public Object {
 public:
  /// Starts at once; without a manager it is complete before this returns.
  ProgressSpendOperation(Shared<ABTestService> abTestService, Shared<MemoryCard> memoryCard,
                         Shared<RewardService> rewardService,
                         Shared<RoomProgressionManager> progressionManager, int progressValue,
                         Shared<Object> context);
  static Shared<ProgressSpendOperation> Start(Shared<ABTestService> abTestService,
                                              Shared<MemoryCard> memoryCard,
                                              Shared<RewardService> rewardService,
                                              Shared<RoomProgressionManager> progressionManager,
                                              int progressValue, Shared<Object> context);

  bool IsCompleted() const { return _result.has_value(); }
  /// None until complete.
  const std::optional<ProgressSpendResult>& GetResult() const { return _result; }
  /// Resumes at once when already complete.
  Task<ProgressSpendResult> Wait();
  /// The handler on the manager's `OnProgressUpdated`.
  void HandleOnProgressUpdated(Shared<Object> context);

 private:
  Task<> Run();
  void Complete(ProgressSpendResult result);

  Shared<ABTestService> _abTestService;
  Shared<MemoryCard> _memoryCard;
  Shared<RewardService> _rewardService;
  Shared<RoomProgressionManager> _progressionManager;
  int _progressValue = 0;
  Shared<Object> _context;
  std::optional<ProgressSpendResult> _result;
  TaskSource<ProgressSpendResult> _completed;
  Shared<Object> _ownContext;            ///< What this spend hands the manager.
  Shared<ProgressSpendOperation> _self;  ///< Kept while the manager is still to answer.
};

/// The awaitable form of one star spend, typed by the context the caller passes through:
/// `auto result = co_await UpdateProgressAndGrantRewardsAsyncOperation<DecoSet>(...).Wait();`
template <class T>
class UpdateProgressAndGrantRewardsAsyncOperation {
 public:
  struct AsyncOperationResult {
    Shared<T> context;
    Shared<RoomReward> grantedReward;
    float startingProgression = 0;
    float finalProgression = 0;
  };

  UpdateProgressAndGrantRewardsAsyncOperation(Shared<ABTestService> abTestService,
                                              Shared<MemoryCard> memoryCard,
                                              Shared<RewardService> rewardService,
                                              Shared<RoomProgressionManager> progressionManager,
                                              int progressValue, Shared<T> context)
      : _operation(ProgressSpendOperation::Start(
            std::move(abTestService), std::move(memoryCard), std::move(rewardService),
            std::move(progressionManager), progressValue, std::move(context))) {}

  bool IsCompleted() const { return _operation->IsCompleted(); }
  /// None until complete.
  std::optional<AsyncOperationResult> GetResult() const {
    if (!_operation->GetResult()) return std::nullopt;
    return Typed(*_operation->GetResult());
  }
  Task<AsyncOperationResult> Wait() const { return WaitFor(_operation); }

 private:
  static AsyncOperationResult Typed(const ProgressSpendResult& result) {
    return {result.context.template As<T>(), result.grantedReward, result.startingProgression,
            result.finalProgression};
  }
  static Task<AsyncOperationResult> WaitFor(Shared<ProgressSpendOperation> operation) {
    co_return Typed(co_await operation->Wait());
  }

  Shared<ProgressSpendOperation> _operation;
};

}  // namespace quillmoor
