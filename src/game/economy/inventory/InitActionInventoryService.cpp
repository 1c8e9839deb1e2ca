/*
 * Creates the inventory over the save and the social service, and registers it before reporting
 * completion. Its constructor already builds the managers and requests the boost lists, so the
 * game config must be available by then.
 */
#include "game/economy/inventory/InventoryService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the inventory of coins, stars, boosts and lives.
QUILLMOOR_START_UP_STEP(InitActionInventoryService, "InitActionAssetLoader", "InitActionMemoryCard",
                        "InitActionSocialService", "InitActionABTestService",
                        "InitActionGameConfig")

Routine InitActionInventoryService::Perform() {
  Service::Set<InventoryService>(
      MakeShared<InventoryService>(Service::Get<MemoryCard>(), Service::Get<SocialService>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
