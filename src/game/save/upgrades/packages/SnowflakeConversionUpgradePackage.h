#pragma once

#include "game/save/upgrades/UpgradePackage.h"

namespace quillmoor {

/// Stars were rescaled: ten old ones make one.
class SnowflakeConversionUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(SnowflakeConversionUpgradePackage, UpgradePackage)

 public:
  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override;
};

class SnowflakeConversionUpgradePackageHandler
    : public UpgradePackageHandler<SnowflakeConversionUpgradePackage> {
 public:
  SnowflakeConversionUpgradePackageHandler(Shared<SnowflakeConversionUpgradePackage> package,
                                           Shared<MemoryCard> memoryCard);

  /// A tenth, to the nearest whole star; halves go to the even one.
  static int ConvertSnowflakeCount(int count);
  /// The balance, and the stars spent in the room in progress when it has a record.
  Task<> ImplementUpgrade() override;

 private:
  Shared<InventoryService> _inventoryService;
};

}  // namespace quillmoor
