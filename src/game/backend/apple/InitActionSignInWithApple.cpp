#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the Apple sign-in service, on the devices that have it.
class InitActionSignInWithApple : public InitAction {
  ENGINE_TYPE(InitActionSignInWithApple, InitAction)

 public:
  InitActionSignInWithApple()
      : InitAction({"InitActionEnvironmentManager", "InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionSignInWithApple) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionSignInWithApple");
}

Routine InitActionSignInWithApple::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
