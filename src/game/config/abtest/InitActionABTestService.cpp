#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the A/B test service and waits briefly for the player's variants.
class InitActionABTestService : public InitAction {
  ENGINE_TYPE(InitActionABTestService, InitAction)

 public:
  InitActionABTestService()
      : InitAction({"InitActionServerEnvironmentManager", "InitActionMemoryCard",
                    "InitActionPlayFabLoginSequence", "InitActionSocialService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionABTestService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionABTestService");
}

Routine InitActionABTestService::Perform() {
  NotBuiltYet("config");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
