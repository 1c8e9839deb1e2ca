#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Grants the starting coins, once for each save.
QUILLMOOR_START_UP_STEP(InitActionSeedStartingCurrency, "InitActionRewardService",
                        "InitActionABTestService", "InitActionGameConfig",
                        "InitActionInventoryService")

Routine InitActionSeedStartingCurrency::Perform() {
  constexpr char SeededCoinsRewardPath[] =
      "Assets/Data/Quillmoor/Rewards/SeededStartingCoins.asset";
  const auto memoryCard = Service::Get<MemoryCard>();
  if (!memoryCard->user->ReceivedStartingCurrency()) {
    if (const auto reward = co_await Assets::Load<RewardData>(SeededCoinsRewardPath)) {
      if (const auto experiments = Service::Get<ABTestService>())
        experiments->PerformOverrides(reward);
      // Marked first, so that the grant's own save holds both the coins and the mark.
      memoryCard->user->SetReceivedStartingCurrency();
      Service::Get<RewardService>()->ConsumeReward(reward, true);
      co_await NextFrame();
    }
  }
  OnComplete();
  co_await NextFrame();
}

}  // namespace quillmoor
