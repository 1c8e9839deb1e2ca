/*
 * Runs one star spend from start to finish as a coroutine and turns the manager's event into an
 * awaitable result. Start launches Run, which adds the stars, consumes a prize that is due, saves,
 * and then hands the manager a context carrying the finished result. The manager's
 * OnProgressUpdated brings that context back to HandleOnProgressUpdated, which calls Complete and
 * so wakes whoever awaits Wait. The operation holds a reference to itself from Start until
 * Complete, so a caller may drop its own.
 */
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"

#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/container/MemoryCard.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

/// The result travels through the manager as its completed context.
class ProgressSpendResultContext : public Object {
 public:
  explicit ProgressSpendResultContext(ProgressSpendResult result) : result(std::move(result)) {}
  ProgressSpendResult result;
};

// Only stores its arguments; the spend begins in Start, because the self-reference needs a Shared
// that does not exist yet during construction.
ProgressSpendOperation::ProgressSpendOperation(Shared<ABTestService> abTestService,
                                               Shared<MemoryCard> memoryCard,
                                               Shared<RewardService> rewardService,
                                               Shared<RoomProgressionManager> progressionManager,
                                               int progressValue, Shared<Object> context)
    : _abTestService(std::move(abTestService)),
      _memoryCard(std::move(memoryCard)),
      _rewardService(std::move(rewardService)),
      _progressionManager(std::move(progressionManager)),
      _progressValue(progressValue),
      _context(std::move(context)) {}

Shared<ProgressSpendOperation> ProgressSpendOperation::Start(
    Shared<ABTestService> abTestService, Shared<MemoryCard> memoryCard,
    Shared<RewardService> rewardService, Shared<RoomProgressionManager> progressionManager,
    int progressValue, Shared<Object> context) {
  auto operation = MakeShared<ProgressSpendOperation>(
      std::move(abTestService), std::move(memoryCard), std::move(rewardService),
      std::move(progressionManager), progressValue, std::move(context));
  if (!operation->_progressionManager) {
    operation->Complete({operation->_context, nullptr, 0, 0});
  } else {
    // Set before Run, which can suspend while nobody else holds the operation. The Task that Run
    // returns is dropped here, so Run has to catch its own exceptions.
    operation->_self = operation;
    operation->Run();
  }
  return operation;
}

Task<> ProgressSpendOperation::Run() {
  const auto manager = _progressionManager;
  ProgressSpendResult result{_context};
  // Read before the stars are added, otherwise the start would already include this spend.
  result.startingProgression = manager->GetMetaRoomProgressionPercentage();
  // Subscribed before the manager is asked for anything, so an answer raised during the call is
  // not missed.
  manager->OnProgressUpdated.Add(this, &ProgressSpendOperation::HandleOnProgressUpdated);
  try {
    manager->UpdateMetaRoomProgressDataStars(_progressValue);
    // Looked up after the stars are added, so that a threshold reached by this very spend counts.
    const auto reward = manager->GetNextRoomPrize();
    if (manager->ShouldGrantRoomPrize(reward)) {
      manager->GrantRoomPrize();
      if (_abTestService) _abTestService->PerformOverrides(reward.get());
      // The counters keep their old values until the popup flies the prize to them.
      const auto hud = RoomProgressionManager::TopHud();
      if (hud) hud->FreezeCounters();
      bool consumed = false;
      try {
        if (_rewardService && reward->RewardToGrant)
          consumed = co_await _rewardService->ConsumeReward(reward->RewardToGrant, true);
      } catch (...) {
        // A throw leaves consumed false: the prize is marked as failed, the counters are still
        // unfrozen and the save still happens.
        Log::Exception(std::current_exception(), "granting a room's prize");
      }
      if (hud) hud->UnfreezeCounters();
      manager->rewardStatus =
          consumed ? RewardStatus::ProcessedAndSucceeded : RewardStatus::ProcessedAndFailed;
      if (consumed) result.grantedReward = reward;
    }
    if (_memoryCard) _memoryCard->SaveGame(true);
    result.finalProgression = manager->GetMetaRoomProgressionPercentage();
    // The context takes a copy of the result, so the prize and the final progression must be
    // filled in before this point.
    _ownContext = MakeShared<ProgressSpendResultContext>(result);
    manager->UpdateProgressAndAwardPrizes(_progressValue, _ownContext);
  } catch (...) {
    // The caller must not wait for ever: it gets what is known so far.
    Log::Exception(std::current_exception(), "spending stars on a prize track");
    manager->OnProgressUpdated.Remove(this, &ProgressSpendOperation::HandleOnProgressUpdated);
    result.finalProgression = manager->GetMetaRoomProgressionPercentage();
    Complete(result);
  }
}

// Ends the spend at the first update received. If the context is not this file's own type, the
// result carries only the caller's context, with no prize and both progressions at 0.
void ProgressSpendOperation::HandleOnProgressUpdated(Shared<Object> context) {
  _progressionManager->OnProgressUpdated.Remove(this,
                                                &ProgressSpendOperation::HandleOnProgressUpdated);
  // A later update that replaced this one's context still ends this one.
  const auto own = context.As<ProgressSpendResultContext>();
  Complete(own ? own->result : ProgressSpendResult{_context});
}

void ProgressSpendOperation::Complete(ProgressSpendResult result) {
  // The first result wins; later calls change nothing.
  if (_result) return;
  // Stored before the task is resolved, so code resumed by it already sees IsCompleted return
  // true.
  _result = result;
  // Ends the self-reference but keeps the operation alive until this method returns, even if the
  // resumed caller drops the last other reference.
  const auto keep = std::move(_self);
  _completed.SetResult(std::move(result));
}

Task<ProgressSpendResult> ProgressSpendOperation::Wait() { return _completed.AsTask(); }

}  // namespace quillmoor
