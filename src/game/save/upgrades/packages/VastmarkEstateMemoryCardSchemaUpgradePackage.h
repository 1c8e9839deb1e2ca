#pragma once

#include <array>

#include "game/save/upgrades/UpgradePackage.h"

namespace quillmoor {

/// The decoration record moved out of the story's save into a file of its own.
class VastmarkEstateMemoryCardSchemaUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(VastmarkEstateMemoryCardSchemaUpgradePackage, UpgradePackage)

 public:
  /// The keys of the story's save that belong to the decoration record.
  static constexpr std::array<const char*, 4> kMovedKeys = {
      "lastSeenDecoSet", "lastWarnedDecoSet", "lastWarnedLevel", "decoChoiceInventory"};

  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override;
};

class VastmarkEstateMemoryCardSchemaUpgradePackageHandler
    : public UpgradePackageHandler<VastmarkEstateMemoryCardSchemaUpgradePackage> {
 public:
  using UpgradePackageHandler::UpgradePackageHandler;

  /// Starts the decoration record from the keys of the save as it was loaded, and writes it.
  Task<> ImplementUpgrade() override;
};

}  // namespace quillmoor
