#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that places advertisements.
class InitActionAdsService : public InitAction {
  ENGINE_TYPE(InitActionAdsService, InitAction)

 public:
  InitActionAdsService()
      : InitAction({"InitActionTimeService", "InitActionMemoryCard", "InitActionRewardService",
                    "InitActionGameConfig", "InitActionMarro", "InitActionEventService",
                    "InitActionCCPA", "InitActionAppTrackingTransparencyService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionAdsService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAdsService");
}

Routine InitActionAdsService::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
