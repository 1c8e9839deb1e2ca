/*
 * Ties the JourneyLive transaction to a coroutine that waits one frame, then fills the journey's
 * lives, or returns false when the journey is gone.
 */
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"

namespace quillmoor {

namespace {

Task<bool> RefillJourneyLives(Shared<JourneyLiveRewardData> reward) {
  co_await NextFrame();
  if (!reward->offMapEventInstance) co_return false;
  reward->offMapEventInstance->RefillLives();
  co_return true;
}

const RewardProcessor kProcessor(TransactionType::JourneyLive, RefillJourneyLives);

}  // namespace

}  // namespace quillmoor
