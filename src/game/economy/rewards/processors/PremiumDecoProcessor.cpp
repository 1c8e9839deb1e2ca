#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"

namespace quillmoor {

namespace {

Task<bool> GrantDecoration(Shared<PremiumDecoRewardData> reward) {
  co_await NextFrame();
  NotBuiltYet("decoration");
  co_return false;
}

const RewardProcessor kProcessor(TransactionType::PremiumDeco, GrantDecoration);

}  // namespace

}  // namespace quillmoor
