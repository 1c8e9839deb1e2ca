#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that upgrades old story saves.
class InitActionUpgradeService : public InitAction {
  ENGINE_TYPE(InitActionUpgradeService, InitAction)

 public:
  InitActionUpgradeService()
      : InitAction({"InitActionAssetLoader", "InitActionMemoryCard", "InitActionGameConfig"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionUpgradeService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionUpgradeService");
}

Routine InitActionUpgradeService::Perform() {
  NotBuiltYet("save");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
