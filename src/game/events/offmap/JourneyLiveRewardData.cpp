/*
 * Carries out the journey's lives refill as a reward: a static processor ties the JourneyLive
 * transaction to a coroutine that fills the lives to their maximum.
 */
#include "game/events/offmap/JourneyLiveRewardData.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"

namespace quillmoor {

ENGINE_DESCRIBE(JourneyLiveRewardData) {}

int JourneyLiveRewardData::GetRewardCount() const {
  return offMapEventInstance ? offMapEventInstance->currentLives() : 0;
}

namespace {

Task<bool> RefillJourneyLives(Shared<JourneyLiveRewardData> reward) {
  co_await NextFrame();
  // Checked after the wait, since the journey may have gone during that frame.
  if (!reward->offMapEventInstance) co_return false;
  reward->offMapEventInstance->RefillLives();
  co_return true;
}

const RewardProcessor kProcessor(TransactionType::JourneyLive, RefillJourneyLives);

}  // namespace

}  // namespace quillmoor
