#pragma once

#include "game/Game.h"
#include "game/meta/world/IMetaController.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class CollectibleQuestItem;
class CollectibleQuestItemData;

/// Owns the collectibles in play in the meta scene, tells which is being collected, and builds
/// them again from the save when the scene starts.
class QuestItemManager : public Component, public IMetaController {
  ENGINE_TYPE(QuestItemManager, Component)

 public:
  /// When an item becomes active or is completed.
  Event<Shared<CollectibleQuestItem>> OnItemChanged;

  /// The item shown as current, or none.
  Shared<CollectibleQuestItem> activeItem;

  // IMetaController
  void Initialize() override;
  void Release() override;

  /// An item in play, or one built from its data; none when the id is unknown. Not made active.
  Task<Shared<CollectibleQuestItem>> CreateItem(std::string itemDataUid);
  /// The active item for an empty id; else the first in play whose data's uid or item id it is.
  Shared<CollectibleQuestItem> GetItem(std::string_view itemId) const;
  void SetActiveItem(Shared<CollectibleQuestItem> item);
  /// Removes the item's saved state and lets the next active item take its place.
  void CompleteItem(Shared<CollectibleQuestItem> item);
  void ReleaseItem(Shared<CollectibleQuestItem> item);
  /// In play order.
  std::vector<Shared<CollectibleQuestItem>> TraverseActiveCollectibleQuestItems() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Task<> InitializeCollectibleItems();

  /// Item data uid to its asset, set in the scene.
  OrderedMap<std::string, AssetReferenceTQuillmoor<CollectibleQuestItemData>> _availableQuestItems;
  /// Each item in play, with the reference it was loaded through (empty for none).
  std::vector<std::pair<Shared<CollectibleQuestItem>, AssetReference>> _activeQuestItems;
  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
