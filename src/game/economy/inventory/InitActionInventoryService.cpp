#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/save/container/MemoryCard.h"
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
  Service::Set<InventoryService>(
      MakeShared<InventoryService>(Service::Get<MemoryCard>(), Service::Get<SocialService>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
