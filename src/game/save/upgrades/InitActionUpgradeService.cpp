/*
 * Loads the list of upgrade packages through the game configuration and registers an
 * UpgradeService built from it and the MemoryCard held by Service. The step reports completion on
 * both paths, so a missing configuration service does not hold up the start, but it leaves no
 * UpgradeService registered.
 */
#include "game/config/overrides/GameConfigService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/upgrades/UpgradeService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the service that upgrades old story saves.
QUILLMOOR_START_UP_STEP(InitActionUpgradeService, "InitActionAssetLoader", "InitActionMemoryCard",
                        "InitActionGameConfig")

Routine InitActionUpgradeService::Perform() {
  const auto configs = Service::Get<GameConfigService>();
  if (!configs) {
    Log::Error("Save upgrades need the game configuration service");
    OnComplete();
    co_return;
  }
  configs->GetConfig<UpgradeManager>("UpgradeManager", [this](Shared<UpgradeManager> manager) {
    if (!manager) Log::Error("There is no \"UpgradeManager\"; old story saves stay as they are");
    // An empty manager gives RequiresUpgrade no package to find, so it returns false.
    Service::Set<UpgradeService>(MakeShared<UpgradeService>(
        manager ? manager : MakeShared<UpgradeManager>(), Service::Get<MemoryCard>()));
    OnComplete();
  });
}

}  // namespace quillmoor
