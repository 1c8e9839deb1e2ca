#pragma once

#include "game/Game.h"

namespace quillmoor {

class CollectibleQuestItemData;
struct CollectibleQuestItemState;

/// A collectible in play: its content record and its state in the save.
class CollectibleQuestItem : public Object {
  ENGINE_TYPE(CollectibleQuestItem, Object)

 public:
  /// Loads its saved state, which is made (active, nothing collected) when there is none.
  explicit CollectibleQuestItem(Shared<CollectibleQuestItemData> collectibleQuestItemData);
  CollectibleQuestItem();
  ~CollectibleQuestItem() override;

  /// When the count reaches the total exactly.
  Event<Shared<CollectibleQuestItem>> OnItemCollected;
  /// Collected count and total, on every other collection.
  Event<int, int> OnItemUpdated;

  void Load();
  bool isActive() const;
  /// False also removes the item's state from the save.
  void SetIsActive(bool isActive);
  void CollectItem(int quantity);
  void CollectAll();
  void ResetAll();
  bool IsComplete() const;
  int GetCollectedItems() const;
  int GetTotalItems() const;
  Shared<CollectibleQuestItemData> GetQuestCollectableItemData() const {
    return _collectibleQuestItemData;
  }
  Shared<CollectibleQuestItemData> collectibleQuestItemData() const {
    return _collectibleQuestItemData;
  }
  Shared<CollectibleQuestItemState> state() const { return _collectibleQuestItemState; }

 private:
  Shared<MemoryCard> _memoryCard;
  Shared<CollectibleQuestItemData> _collectibleQuestItemData;
  Shared<CollectibleQuestItemState> _collectibleQuestItemState;
};

}  // namespace quillmoor
