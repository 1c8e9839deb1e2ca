#pragma once

#include "game/save/upgrades/UpgradePackage.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ChapterList;
class ChapterListItem;

/// Part of the save moved to another file: a backup copy goes to the backend, listed base
/// locations forget their events, and every chapter up to the one in progress is replayed.
class NewMemoryCardSchemaUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(NewMemoryCardSchemaUpgradePackage, UpgradePackage)

 public:
  const AssetReferenceQuillmoor& chapterListAssetReference() const {
    return _chapterListAssetReference;
  }
  const std::vector<std::string>& baseLocationsWithNoEvents() const {
    return _baseLocationsWithNoEvents;
  }
  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override;

 private:
  AssetReferenceQuillmoor _chapterListAssetReference;
  std::vector<std::string> _baseLocationsWithNoEvents;
};

class NewMemoryCardSchemaUpgradePackageHandler
    : public UpgradePackageHandler<NewMemoryCardSchemaUpgradePackage> {
 public:
  using UpgradePackageHandler::UpgradePackageHandler;
  Task<> ImplementUpgrade() override;
};

/// Collectible items were regrouped: only the one active in the chapter in progress is kept.
class MetaQuestCollectibleItemsUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(MetaQuestCollectibleItemsUpgradePackage, UpgradePackage)

 public:
  const AssetReferenceQuillmoor& chapterListAssetReference() const {
    return _chapterListAssetReference;
  }
  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override;

 private:
  AssetReferenceQuillmoor _chapterListAssetReference;
};

class MetaQuestCollectibleItemsUpgradePackageHandler
    : public UpgradePackageHandler<MetaQuestCollectibleItemsUpgradePackage> {
 public:
  using UpgradePackageHandler::UpgradePackageHandler;
  Task<> ImplementUpgrade() override;

  /// The item active last in the replay.
  std::string _activeItem;
};

}  // namespace quillmoor
