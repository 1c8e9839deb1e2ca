/*
 * Registers the RewardService at start-up. The MemoryCard it is built on must exist by then, hence
 * the named step; the starting coins are granted through this service later.
 */
#include "game/economy/rewards/RewardService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the service that grants rewards.
QUILLMOOR_START_UP_STEP(InitActionRewardService, "InitActionAssetLoader", "InitActionMemoryCard")

Routine InitActionRewardService::Perform() {
  Service::Set<RewardService>(MakeShared<RewardService>(Service::Get<MemoryCard>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
