/*
 * Runs a quest in two stages around a collectible item. The first completion plays the opening
 * cinematic, records the first step of progress and saves, leaving the quest in place while items
 * are gathered. When the item reports that its total is reached, the quest enters its completion
 * state and plays the closing cinematic, after which the item is completed and the quest is handed
 * to the quest manager. IsQuestActive, which tells whether items are still missing, picks the
 * cost, the cinematic and the way of finishing.
 */
#include "game/meta/quests/kinds/CollectibleQuest.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuest) {
  type.Attribute(QuestTypeTargetAttribute::NAME, "CollectableQuest");
}

Shared<CollectibleQuestData> CollectibleQuest::collectibleQuestData() const {
  return data.As<CollectibleQuestData>();
}

void CollectibleQuest::Initialize(Shared<QuestData> newData, Shared<IPoiBubble> newMarker,
                                  Ref<QuestManager> newQuestManager) {
  const auto collectibleData = newData.As<CollectibleQuestData>();
  if (!collectibleData) return;
  // Drops the listeners of an earlier initialization, which would otherwise stay on the old item
  // or be added twice to the same one.
  DetachItem();
  const Ref<QuestItemManager> items = MetaGameService::Controller<QuestItemManager>();
  const Shared<CollectibleQuestItem> current = items ? items->activeItem : nullptr;
  // The current item is shared when it was built from the same data record, so the quest hears the
  // collections made on that object. Otherwise a new item is built and made current.
  if (current && current->GetQuestCollectableItemData() == collectibleData->itemData) {
    _activeItem = current;
  } else if (collectibleData->itemData) {
    _activeItem = MakeShared<CollectibleQuestItem>(collectibleData->itemData);
    if (items) items->SetActiveItem(_activeItem);
  }
  if (_activeItem) {
    _activeItem->OnItemCollected.Add(this, &CollectibleQuest::OnActiveItemCollected);
    _activeItem->OnItemUpdated.Add(this, &CollectibleQuest::OnItemUpdated);
  }
  // A quest whose items are all collected already is finished by the quest manager once it is
  // stored: finishing here would destroy it while the manager still walks its offers.
  Quest::Initialize(std::move(newData), std::move(newMarker), newQuestManager);
  AcquireQuestResources();
}

void CollectibleQuest::SetupQuestStatesDictionary() {
  CinematicQuest::SetupQuestStatesDictionary();
  for (auto& [status, state] : _questStates) {
    if (status == QuestStatus::Complete) state = MakeShared<CompleteCollectibleQuestState>(this);
  }
}

// With a total of 5 this holds for 0 to 4 collected and ends at 5. Without an item it is false, so
// the quest then counts as fully collected.
bool CollectibleQuest::IsQuestActive() const {
  return _activeItem && _activeItem->GetCollectedItems() < _activeItem->GetTotalItems();
}

// The opening counts as one step on top of the items: 5 items make 6 steps, and no item makes 1,
// so the result can be divided by.
int CollectibleQuest::GetQuestStepsCount() const {
  return (_activeItem ? _activeItem->GetTotalItems() : 0) + 1;
}

int CollectibleQuest::GetCompleteCost() const {
  // The stars are paid, and counted in the room, at the opening only.
  return IsQuestActive() ? Quest::GetCompleteCost() : 0;
}

// The bubble belongs to the opening only. UpdateQuestProgress makes the progress nonzero once the
// opening cinematic is over, and from then on a request to show the bubble hides it.
void CollectibleQuest::SetPoiBubbleActive(bool isActive) {
  if (marker) marker->SetActiveState(isActive && GetQuestProgress() == 0);
}

Shared<CinematicConfiguration> CollectibleQuest::GetCinematicConfiguration() const {
  const auto collectibleData = collectibleQuestData();
  if (!collectibleData) return nullptr;
  return IsQuestActive() ? collectibleData->cinematicConfiguration
                         : collectibleData->itemCollectedCinematicConfiguration;
}

void CollectibleQuest::FinishCompleteQuest() {
  if (IsQuestActive()) {
    SaveProgressAndMoveOnCinematicQueue();
    return;
  }
  if (const Ref<QuestItemManager> items = MetaGameService::Controller<QuestItemManager>();
      items && _activeItem) {
    // The item is completed first, while the quest is sure to exist; CompleteQuest may destroy it.
    items->CompleteItem(_activeItem);
  }
  if (_questManager) _questManager->CompleteQuest(SharedFrom<Quest>(this));
}

void CollectibleQuest::SaveProgressAndMoveOnCinematicQueue() {
  SaveProgressAndMoveOnCinematicQueueAsync();
}

Task<> CollectibleQuest::SaveProgressAndMoveOnCinematicQueueAsync() {
  if (!_questManager) co_return;
  // A local reference, because the quest may be gone when the save returns; no member is touched
  // after the wait, and the manager is checked again.
  const Ref<QuestManager> manager = _questManager;
  co_await manager->UpdatePlayerData(SharedFrom<Quest>(this));
  if (manager && manager->cinematicManager())
    manager->cinematicManager()->ProgressOnCinematicQueue();
}

void CollectibleQuest::OnActiveItemCollected(Shared<CollectibleQuestItem> /*item*/) {
  DetachItem();
  if (const auto zura = Service::Get<ZuraService>()) {
    zura->SendTravelQuestMadeProgress(SharedFrom<Quest>(this), 1.f);
  }
  // The count has reached the total by now, so GetCinematicConfiguration gives the closing
  // cinematic.
  const auto state = GetStateForStatus(QuestStatus::Complete).As<CompleteCollectibleQuestState>();
  if (!state) return;
  _stateMachine->SetState(state);
  state->ForceComplete();
}

void CollectibleQuest::OnItemUpdated(int collectedItems, int totalItems) {
  // A zero total would divide by zero. The cast keeps the fraction: 2 of 5 is sent as 0.4, not 0.
  if (const auto zura = Service::Get<ZuraService>(); zura && totalItems > 0) {
    zura->SendTravelQuestMadeProgress(SharedFrom<Quest>(this),
                                      static_cast<float>(collectedItems) / totalItems);
  }
}

// Leaves _activeItem set, since the count and FinishCompleteQuest still need it after the last
// item is collected.
void CollectibleQuest::DetachItem() {
  if (!_activeItem) return;
  _activeItem->OnItemCollected.Remove(this, &CollectibleQuest::OnActiveItemCollected);
  _activeItem->OnItemUpdated.Remove(this, &CollectibleQuest::OnItemUpdated);
}

void CollectibleQuest::Destroy() {
  DetachItem();
  CinematicQuest::Destroy();
}

// The completion state.

void CompleteCollectibleQuestState::ForceComplete() {
  // Entering the state has just subscribed to the marker's exit action; removing that listener
  // keeps the outro from starting the cinematic a second time.
  if (_owner->marker) {
    _owner->marker->OnPoiBubbleAction.Remove(this,
                                             &CompleteCinematicQuestState::OnPoiBubbleExitAction);
  }
  SetupCinematic();
}

void CompleteCollectibleQuestState::OnCinematicComplete(Ref<Cinematic> cinematic) {
  // Progress is written first because the base call goes on to FinishCompleteQuest, which saves
  // the player's data.
  UpdateQuestProgress();
  CompleteCinematicQuestState::OnCinematicComplete(cinematic);
}

void CompleteCollectibleQuestState::UpdateQuestProgress() {
  const auto quest = _owner.As<CollectibleQuest>();
  // Only the opening writes progress; at the closing it is already nonzero and is left alone. With
  // 5 items the value is 1/6, about 0.17.
  if (!quest || quest->GetQuestProgress() != 0) return;
  const Shared<MemoryCard> memoryCard = quest->memoryCard();
  if (!memoryCard || !memoryCard->metaGame) return;
  memoryCard->metaGame->SetQuestProgress(quest->data->uid(),
                                         1.f / static_cast<float>(quest->GetQuestStepsCount()));
}

}  // namespace quillmoor
