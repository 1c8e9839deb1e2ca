#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that asks for permission to track.
class InitActionAppTrackingTransparencyService : public InitAction {
  ENGINE_TYPE(InitActionAppTrackingTransparencyService, InitAction)

 public:
  InitActionAppTrackingTransparencyService()
      : InitAction({"InitActionAssetLoader", "InitActionMemoryCard", "InitActionGameConfig",
                    "InitActionCCPA"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionAppTrackingTransparencyService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAppTrackingTransparencyService");
}

Routine InitActionAppTrackingTransparencyService::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
