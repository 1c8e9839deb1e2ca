#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of social logins and cloud saves.
class InitActionSocialService : public InitAction {
  ENGINE_TYPE(InitActionSocialService, InitAction)

 public:
  InitActionSocialService()
      : InitAction({"InitActionTimeService", "InitActionMemoryCard", "InitActionFacebookService",
                    "InitActionSignInWithApple", "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionSocialService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionSocialService");
}

Routine InitActionSocialService::Perform() {
  NotBuiltYet("save");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
