/*
 * Divides the player's star balance by ten and does the same to the stars counted as spent in the
 * room in progress. The conversion must not run twice on the same numbers, since 100 would become
 * 10 and then 1; the uid that UpgradeService records afterwards keeps a finished one from being
 * repeated.
 */
#include "game/save/upgrades/packages/SnowflakeConversionUpgradePackage.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowflakeConversionUpgradePackage) {}

Shared<IUpgradePackageHandler> SnowflakeConversionUpgradePackage::GetUpgradePackageHandler(
    Shared<MemoryCard> memoryCard) {
  return MakeShared<SnowflakeConversionUpgradePackageHandler>(SharedFrom(this),
                                                              std::move(memoryCard));
}

SnowflakeConversionUpgradePackageHandler::SnowflakeConversionUpgradePackageHandler(
    Shared<SnowflakeConversionUpgradePackage> package, Shared<MemoryCard> memoryCard)
    : UpgradePackageHandler(std::move(package), std::move(memoryCard)),
      _inventoryService(Service::Get<InventoryService>()) {}

int SnowflakeConversionUpgradePackageHandler::ConvertSnowflakeCount(int count) {
  // With the default rounding mode 26 gives 3, 25 gives 2, 35 gives 4, and a balance of 4 drops to
  // 0.
  return static_cast<int>(std::nearbyint(static_cast<float>(count) / 10.f));
}

Task<> SnowflakeConversionUpgradePackageHandler::ImplementUpgrade() {
  // Without an inventory service the balance is left alone and the room is still converted.
  if (_inventoryService)
    _inventoryService->SetStars(ConvertSnowflakeCount(_inventoryService->stars()));
  // Without a record of the room in progress only the balance is converted, so that a retry
  // cannot divide it again.
  const auto metaGame = _memoryCard ? _memoryCard->metaGame : nullptr;
  if (metaGame) {
    if (const auto room = metaGame->GetMetaRoomProgressData(metaGame->GetInProgressChapter())) {
      room->totalNumberOfStarsPreviouslySpentInRoom =
          ConvertSnowflakeCount(room->totalNumberOfStarsPreviouslySpentInRoom);
    }
  }
  co_return;
}

}  // namespace quillmoor
