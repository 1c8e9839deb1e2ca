#pragma once

#include "game/Game.h"
#include "game/meta/world/MetaGameDataContainer.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// A kind of item that a collectible quest gathers, and how many.
class CollectibleQuestItemData : public MetaGameDataContainer {
  ENGINE_TYPE(CollectibleQuestItemData, MetaGameDataContainer)

 public:
  /// An item known only by its uid, as a save upgrade rebuilds it.
  static Shared<CollectibleQuestItemData> WithUid(std::string uid) {
    const auto data = MakeShared<CollectibleQuestItemData>();
    data->_uid = std::move(uid);
    return data;
  }

  std::string itemId;
  AssetReferenceQuillmoorSprite sprite;
  int totalQuantity = 0;
  std::string itemTitleLocalizationKey;
  std::string itemMessageLocalizationKey;
};

}  // namespace quillmoor
