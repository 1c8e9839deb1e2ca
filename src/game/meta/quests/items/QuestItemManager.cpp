/*
 * Keeps the list of collectibles in play, each with the asset reference it was loaded through, and
 * the one that is current. Initialization walks the saved states, creates the items still marked
 * active and makes each current in turn, so the last one wins. CreateItem and SetActiveItem add
 * entries to the list; ReleaseItem takes them out and gives the asset back. Changes of the current
 * item and completions are announced through OnItemChanged.
 */
#include "game/meta/quests/items/QuestItemManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestItemManager) { ENGINE_FIELDS(_availableQuestItems); }

void QuestItemManager::Awake() {
  Base::Awake();
  MetaGameService::Join<QuestItemManager>(this);
}

void QuestItemManager::OnDestroy() {
  MetaGameService::Leave<QuestItemManager>(this);
  Base::OnDestroy();
}

void QuestItemManager::Initialize() {
  _activeQuestItems.clear();
  _memoryCard = Service::Get<MemoryCard>();
  InitializeCollectibleItems();
}

Task<> QuestItemManager::InitializeCollectibleItems() {
  if (!_memoryCard || !_memoryCard->metaGame) co_return;
  for (const auto& [uid, state] : _memoryCard->metaGame->GetCollectibleQuestItemStates()) {
    if (!state || !state->isActive) continue;
    const Shared<CollectibleQuestItem> item = co_await CreateItem(uid);
    if (!item) continue;
    // Loading takes time, so the flag is asked again on the item itself; one switched off in the
    // meantime is released instead of becoming current.
    if (item->isActive()) {
      SetActiveItem(item);
    } else {
      ReleaseItem(item);
    }
  }
}

Task<Shared<CollectibleQuestItem>> QuestItemManager::CreateItem(std::string itemDataUid) {
  if (Shared<CollectibleQuestItem> found = GetItem(itemDataUid)) co_return found;
  const auto reference = _availableQuestItems.find(itemDataUid);
  if (reference == _availableQuestItems.end()) co_return nullptr;
  // The same reference serves to load the data and is stored with the item, so that ReleaseItem
  // can release it later.
  const AssetReference address = reference->second;
  const auto data = co_await AssetReferenceExtension::LoadAssetX<CollectibleQuestItemData>(address);
  if (!data) co_return nullptr;
  const auto item = MakeShared<CollectibleQuestItem>(Shared<CollectibleQuestItemData>(data));
  _activeQuestItems.emplace_back(item, address);
  co_return item;
}

Shared<CollectibleQuestItem> QuestItemManager::GetItem(std::string_view itemId) const {
  if (itemId.empty()) return activeItem;
  for (const auto& [item, reference] : _activeQuestItems) {
    const Shared<CollectibleQuestItemData> data = item->GetQuestCollectableItemData();
    if (data && (data->uid() == itemId || data->itemId == itemId)) return item;
  }
  return nullptr;
}

void QuestItemManager::SetActiveItem(Shared<CollectibleQuestItem> item) {
  activeItem = item;
  if (!item) return;
  item->SetIsActive(true);
  const bool inPlay = std::any_of(_activeQuestItems.begin(), _activeQuestItems.end(),
                                  [&](const auto& entry) { return entry.first == item; });
  // An item built outside CreateItem, as CollectibleQuest does, comes without a reference; the
  // empty one tells ReleaseItem that there is no asset to give back.
  if (!inPlay) _activeQuestItems.emplace_back(item, AssetReference());
  OnItemChanged(item);
}

// The item leaves the list before a successor is sought, and the first entry still active is
// taken. With A, B and C all active and A current, completing A announces A and then B; completing
// B instead announces only B and leaves A current.
void QuestItemManager::CompleteItem(Shared<CollectibleQuestItem> item) {
  if (!item) return;
  item->SetIsActive(false);
  ReleaseItem(item);
  OnItemChanged(item);
  if (activeItem != item) return;
  activeItem = nullptr;
  for (const auto& [other, reference] : _activeQuestItems) {
    if (other->isActive()) {
      activeItem = other;
      break;
    }
  }
  if (activeItem) OnItemChanged(activeItem);
}

void QuestItemManager::ReleaseItem(Shared<CollectibleQuestItem> item) {
  const auto found = std::find_if(_activeQuestItems.begin(), _activeQuestItems.end(),
                                  [&](const auto& entry) { return entry.first == item; });
  if (found == _activeQuestItems.end()) return;
  if (found->second) found->second.Release();
  _activeQuestItems.erase(found);
}

void QuestItemManager::Release() {
  // Walks a copy, since ReleaseItem erases from the list itself and would invalidate the
  // iteration.
  for (const auto& [item, reference] : std::vector(_activeQuestItems)) ReleaseItem(item);
  _activeQuestItems.clear();
}

std::vector<Shared<CollectibleQuestItem>> QuestItemManager::TraverseActiveCollectibleQuestItems()
    const {
  std::vector<Shared<CollectibleQuestItem>> items;
  for (const auto& [item, reference] : _activeQuestItems) items.push_back(item);
  return items;
}

}  // namespace quillmoor
