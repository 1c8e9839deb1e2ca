#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the backend's request service and hands it to the clock.
class InitActionPlayFabServices : public InitAction {
  ENGINE_TYPE(InitActionPlayFabServices, InitAction)

 public:
  InitActionPlayFabServices()
      : InitAction({"InitActionEnvironmentManager", "InitActionFacebookService",
                    "InitActionSignInWithApple"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayFabServices) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayFabServices");
}

Routine InitActionPlayFabServices::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
