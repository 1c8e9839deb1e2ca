#pragma once

#include "game/Game.h"
#include "game/meta/world/MetaGameDataContainer.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// A kind of item that a collectible quest gathers, and how many.
class CollectibleQuestItemData : public MetaGameDataContainer {
  ENGINE_TYPE(CollectibleQuestItemData, MetaGameDataContainer)

 public:
  std::string itemId;
  AssetReferenceQuillmoorSprite sprite;
  int totalQuantity = 0;
  std::string itemTitleLocalizationKey;
  std::string itemMessageLocalizationKey;
};

}  // namespace quillmoor
