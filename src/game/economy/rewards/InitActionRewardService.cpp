#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that grants rewards.
class InitActionRewardService : public InitAction {
  ENGINE_TYPE(InitActionRewardService, InitAction)

 public:
  InitActionRewardService() : InitAction({"InitActionAssetLoader", "InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionRewardService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionRewardService");
}

Routine InitActionRewardService::Perform() {
  Service::Set<RewardService>(MakeShared<RewardService>(Service::Get<MemoryCard>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
