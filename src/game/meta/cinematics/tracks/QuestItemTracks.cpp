/*
 * Lets a timeline collect quest items, start or finish them, and list the next tasks. Collecting
 * is split in two: playing the clip pauses the cinematic and shows the items in a tracker, whose
 * callback resumes it, while Execute adds them to the item. Starting and finishing use one
 * coroutine for both playing and executing, and record completion so that NeedsToExecute can
 * answer no afterwards. The task list is simply rebuilt when its clip plays.
 */
#include "game/meta/cinematics/tracks/QuestItemTracks.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/CollectibleQuestItemTracker.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestItemCollectorBehaviour) {
  ENGINE_FIELDS(questCollectorObjectGroupMask, subItemId, itemCount);
}
ENGINE_DESCRIBE(QuestItemCollectorClip) {}
ENGINE_DESCRIBE(QuestItemCollectorTrack) {}
ENGINE_DESCRIBE(ItemManagerInteractionBehaviour) {
  ENGINE_FIELDS(itemManagerInteraction, targetItemUid);
}
ENGINE_DESCRIBE(ItemManagerInteractionClip) {}
ENGINE_DESCRIBE(ItemManagerInteractionTrack) {}
ENGINE_DESCRIBE(NextTaskSetupBehaviour) { ENGINE_FIELDS(_nextTasks); }
ENGINE_DESCRIBE(NextTaskSetupClip) {}
ENGINE_DESCRIBE(NextTaskSetupTrack) {}

// Collecting.

void QuestItemCollectorBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic) return;
  const Ref<QuestItemManager> items = MetaGameService::Controller<QuestItemManager>();
  const Shared<CollectibleQuestItem> item = items ? items->GetItem(subItemId) : nullptr;
  if (!item) return;
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  if (!groups) return;
  const auto trackers =
      groups->GetItemsInGroups<CollectibleQuestItemTracker>(questCollectorObjectGroupMask);
  // The first tracker in the groups is used. Every check comes before Pause, since without a
  // tracker no callback would resume the cinematic.
  if (trackers.empty() || !trackers.front()) return;
  _collectibleQuestItemTracker = trackers.front();
  cinematic->Pause();
  _collectibleQuestItemTracker->SetCollectorButtonInteractable(false);
  _collectibleQuestItemTracker->Show();
  _collectibleQuestItemTracker->ProcessItem(item, itemCount,
                                            [self = Ref<QuestItemCollectorBehaviour>(this)] {
                                              if (self) self->ResumeCinematic();
                                            });
}

void QuestItemCollectorBehaviour::ResumeCinematic() {
  if (cinematic) cinematic->Resume();
}

Task<> QuestItemCollectorBehaviour::Execute() {
  const Ref<QuestItemManager> items = MetaGameService::Controller<QuestItemManager>();
  // The count is added without a tracker or a cinematic, so the items arrive even if nothing was
  // shown.
  if (const Shared<CollectibleQuestItem> item = items ? items->GetItem(subItemId) : nullptr)
    item->CollectItem(itemCount);
  return {};
}

// Starting and finishing items.

Ref<QuestItemManager> ItemManagerInteractionBehaviour::ItemManager() {
  // Looked up on first use and kept; a null result is looked up again on the next call.
  if (!_questItemManager) _questItemManager = MetaGameService::Controller<QuestItemManager>();
  return _questItemManager;
}

bool ItemManagerInteractionBehaviour::NeedsToExecute() {
  if (_executionCompleted || targetItemUid.empty()) return false;
  const Ref<QuestItemManager> items = ItemManager();
  const Shared<CollectibleQuestItem> item = items ? items->GetItem(targetItemUid) : nullptr;
  // An item that does not exist yet counts as work to do here, because the interaction creates it.
  // For finishing it counts as nothing to do, since just an active item can be completed.
  if (itemManagerInteraction == ItemManagerInteraction::ActivateItems)
    return !(item && item->isActive());
  return item && item->isActive();
}

void ItemManagerInteractionBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  ExecuteItemManagerInteractions();
}

Task<> ItemManagerInteractionBehaviour::ExecuteItemManagerInteractions() {
  const Ref<QuestItemManager> items = ItemManager();
  if (!items) {
    Log::Error("Quest Item Manager cannot be null when activating a quest");
    // Marked as completed even though nothing was done, so NeedsToExecute does not ask for it
    // again.
    _executionCompleted = true;
    co_return;
  }
  if (targetItemUid.empty()) {
    _executionCompleted = true;
    co_return;
  }
  Shared<CollectibleQuestItem> item = items->GetItem(targetItemUid);
  if (itemManagerInteraction == ItemManagerInteraction::ActivateItems) {
    // CreateItem may suspend, so the caller can regain control before the item is active;
    // _executionCompleted is set after that.
    if (!item) item = co_await items->CreateItem(targetItemUid);
    if (item) {
      // Reset first, so an item that was used before becomes active with a clean state.
      item->ResetAll();
      items->SetActiveItem(item);
    }
  } else if (item && item->isActive()) {
    items->CompleteItem(item);
  }
  // Also reached when there was no active item to finish. The test for a repeat is in
  // NeedsToExecute, not in this method.
  _executionCompleted = true;
}

// The next tasks.

void NextTaskSetupBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic || !cinematic->conversationManager()) return;
  const Ref<ConversationTaskManager> tasks = cinematic->conversationManager()->nextTaskManager();
  if (!tasks) return;
  // Cleared first, so running the clip again replaces the list instead of adding to it.
  tasks->Clear();
  tasks->UpdateNewTaskText(int(_nextTasks.size()));
  for (const Shared<QuestData>& quest : _nextTasks) {
    if (quest) tasks->AddNextTask(quest);
  }
}

}  // namespace quillmoor
