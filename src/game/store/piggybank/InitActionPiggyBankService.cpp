#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the piggy bank.
class InitActionPiggyBankService : public InitAction {
  ENGINE_TYPE(InitActionPiggyBankService, InitAction)

 public:
  InitActionPiggyBankService()
      : InitAction({"InitActionAssetLoader", "InitActionPopupService",
                    "InitActionIconButtonService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionRewardService", "InitActionABTestService", "InitActionIAPStore"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPiggyBankService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPiggyBankService");
}

Routine InitActionPiggyBankService::Perform() {
  NotBuiltYet("store");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
