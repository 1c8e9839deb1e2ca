#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Loads the decoration inventory and creates the decoration service.
class InitActionMetaDecoService : public InitAction {
  ENGINE_TYPE(InitActionMetaDecoService, InitAction)

 public:
  InitActionMetaDecoService()
      : InitAction({"InitActionAssetLoader", "InitActionMetaControllersService",
                    "InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionRewardService", "InitActionLocalization",
                    "InitActionPlayFabServices", "InitActionSocialService",
                    "InitActionABTestService", "InitActionGameConfig", "InitActionInventoryService",
                    "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMetaDecoService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMetaDecoService");
}

Routine InitActionMetaDecoService::Perform() {
  NotBuiltYet("decoration");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
