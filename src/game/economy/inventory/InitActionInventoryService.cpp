#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the inventory of coins, stars, boosts and lives.
class InitActionInventoryService : public InitAction {
  ENGINE_TYPE(InitActionInventoryService, InitAction)

 public:
  InitActionInventoryService()
      : InitAction({"InitActionAssetLoader", "InitActionMemoryCard", "InitActionSocialService",
                    "InitActionABTestService", "InitActionGameConfig"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionInventoryService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionInventoryService");
}

Routine InitActionInventoryService::Perform() {
  NotBuiltYet("economy");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
