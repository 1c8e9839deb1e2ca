#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the prompt that asks for a rating.
class InitActionRateMeService : public InitAction {
  ENGINE_TYPE(InitActionRateMeService, InitAction)

 public:
  InitActionRateMeService()
      : InitAction({"InitActionAssetLoader", "InitActionPopupService", "InitActionMemoryCard",
                    "InitActionABTestService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionRateMeService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionRateMeService");
}

Routine InitActionRateMeService::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
