/*
 * Describes the package assets' fields to the engine and looks up in the story save whether a
 * package's uid is recorded, treating a missing metaGame as not done.
 */
#include "game/save/upgrades/UpgradePackage.h"

#include "engine/reflect/Describe.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"

namespace quillmoor {

ENGINE_DESCRIBE(UpgradePackage) { ENGINE_FIELDS(_uid); }
ENGINE_DESCRIBE(UpgradeManager) { ENGINE_FIELDS(_upgradePackages); }

bool IsPackageComplete(const Shared<MemoryCard>& memoryCard, const std::string& uid) {
  return memoryCard && memoryCard->metaGame && memoryCard->metaGame->IsUpgradePackageComplete(uid);
}

}  // namespace quillmoor
