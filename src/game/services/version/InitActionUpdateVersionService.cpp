#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the check of the app's version.
class InitActionUpdateVersionService : public InitAction {
  ENGINE_TYPE(InitActionUpdateVersionService, InitAction)

 public:
  InitActionUpdateVersionService()
      : InitAction(
            {"InitActionEnvironmentManager", "InitActionAssetLoader", "InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionUpdateVersionService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionUpdateVersionService");
}

Routine InitActionUpdateVersionService::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
