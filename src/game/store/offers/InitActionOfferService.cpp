#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of limited offers.
class InitActionOfferService : public InitAction {
  ENGINE_TYPE(InitActionOfferService, InitAction)

 public:
  InitActionOfferService()
      : InitAction({"InitActionAssetLoader", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionABTestService", "InitActionIAPStore", "InitActionGameManagerMisc",
                    "InitActionEventService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionOfferService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionOfferService");
}

Routine InitActionOfferService::Perform() {
  NotBuiltYet("store");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
