/*
 * Counts the collected pieces of one item in a state object fetched from the save by the item's
 * uid. The constructor loads that state; without a memory card, its metaGame or the item data
 * there is none, and then the setters do nothing and the count reads 0. CollectItem reports its
 * change through an event, while CollectAll and ResetAll change the count silently.
 */
#include "game/meta/quests/items/CollectibleQuestItem.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuestItem) {}

CollectibleQuestItem::CollectibleQuestItem() = default;

CollectibleQuestItem::CollectibleQuestItem(
    Shared<CollectibleQuestItemData> collectibleQuestItemData)
    : _memoryCard(Service::Get<MemoryCard>()),
      _collectibleQuestItemData(std::move(collectibleQuestItemData)) {
  Load();
}

CollectibleQuestItem::~CollectibleQuestItem() = default;

void CollectibleQuestItem::Load() {
  if (!_memoryCard || !_memoryCard->metaGame || !_collectibleQuestItemData) return;
  _collectibleQuestItemState =
      _memoryCard->metaGame->GetCollectibleQuestItemState(_collectibleQuestItemData->uid());
  // Fills in the id only when the state has none; an id already there is kept.
  if (_collectibleQuestItemState->itemId.empty()) {
    _collectibleQuestItemState->itemId = _collectibleQuestItemData->itemId;
  }
}

bool CollectibleQuestItem::isActive() const {
  return _collectibleQuestItemState && _collectibleQuestItemState->isActive;
}

void CollectibleQuestItem::SetIsActive(bool active) {
  if (!_collectibleQuestItemState) return;
  _collectibleQuestItemState->isActive = active;
  // Switching off also has the save remove the status under this uid; switching on changes only
  // the flag.
  if (!active && _memoryCard && _memoryCard->metaGame && _collectibleQuestItemData) {
    _memoryCard->metaGame->RemoveCollectibleQuestItemStatus(_collectibleQuestItemData->uid());
  }
}

void CollectibleQuestItem::CollectItem(int quantity) {
  if (!_collectibleQuestItemState) return;
  // The count changes before either event is raised, so handlers that read it see the new value.
  // Collecting a total of 3 one by one raises OnItemUpdated with 1 and 2, then OnItemCollected
  // alone for the third.
  _collectibleQuestItemState->totalCollected += quantity;
  if (_collectibleQuestItemState->totalCollected == GetTotalItems()) {
    OnItemCollected(SharedFrom(this));
  } else {
    OnItemUpdated(_collectibleQuestItemState->totalCollected, GetTotalItems());
  }
}

void CollectibleQuestItem::CollectAll() {
  if (_collectibleQuestItemState) _collectibleQuestItemState->totalCollected = GetTotalItems();
}

void CollectibleQuestItem::ResetAll() {
  if (_collectibleQuestItemState) _collectibleQuestItemState->totalCollected = 0;
}

// An item of 3 without a state compares 0 with 3 and is not complete; one whose total is 0 is
// complete before anything is collected.
bool CollectibleQuestItem::IsComplete() const { return GetCollectedItems() == GetTotalItems(); }

int CollectibleQuestItem::GetCollectedItems() const {
  return _collectibleQuestItemState ? _collectibleQuestItemState->totalCollected : 0;
}

int CollectibleQuestItem::GetTotalItems() const {
  return _collectibleQuestItemData ? _collectibleQuestItemData->totalQuantity : 0;
}

}  // namespace quillmoor
