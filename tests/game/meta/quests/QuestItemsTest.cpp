/*
 * Follows collectible items from the counting of one item, through the manager that picks the
 * active one, to the listener, metadata processor and tracker around them. An item keeps its count
 * on the memory card under its uid and announces changes through events, which the tests record.
 * The fixture registers the card and two services first, since the items and scene objects built
 * later work against them.
 */
#include "game/meta/poi/PoiBubbleAutomatic.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/CollectibleQuestItemTracker.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/quests/listeners/QuestListener.h"
#include "game/meta/quests/listeners/QuestMetadata.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/progress/MetaGameSave.h"

namespace quillmoor {
namespace {

// The items have both a uid and an itemId, such as "I_Acorn" and "Acorn", and can be looked up by
// either. The listener's two events switch on its children, which start inactive, so their active
// state shows which event has fired.
constexpr char kItems[] = R"([
  {"asset": "I_Acorn", "type": "CollectibleQuestItemData", "_uid": "I_Acorn", "itemId": "Acorn", "totalQuantity": 3},
  {"asset": "I_Shell", "type": "CollectibleQuestItemData", "_uid": "I_Shell", "itemId": "Shell", "totalQuantity": 2},
  {"asset": "I_Quest", "type": "CinematicQuestData", "_uid": "I_Quest", "triggerId": "T_Door"},
  {"template": "I_Listener", "components": {"QuestListener": {"triggerTarget": "PoiTriggerValue",
     "_triggeringPoiValue": "T_Door", "_onQuestUnlocked": {"call": "Unlocked.SetActive", "arg": true},
     "_onQuestCompleted": {"call": "Done.SetActive", "arg": true}}},
   "children": {"Unlocked": {"active": false}, "Done": {"active": false}}},
  {"template": "I_Tracker", "components": {"DefaultHideableComponent": {},
     "MetaGameObjectGroupIdentifier": {"_mask": {"maskComponents": ["ItemTrackingBar"]},
                                       "_targetComponent": ".:DefaultHideableComponent"}}}])";

class QuestItemsTest : public SaveTest {
 protected:
  QuestItemsTest() {
    AddContent(kItems);
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<MetaGameService>(MakeShared<MetaGameService>());
    Service::Set<MetaGameObjectGroupManager>(MakeShared<MetaGameObjectGroupManager>());
  }
  ~QuestItemsTest() override { Service::ResetAll(); }

  // Wraps the asset in a new item on each call. The running count is not part of the asset; it is
  // stored on the card under the uid.
  static Shared<CollectibleQuestItem> Item(std::string_view name) {
    return MakeShared<CollectibleQuestItem>(Assets::Get<CollectibleQuestItemData>(name));
  }

  Shared<MemoryCard> _card;
};

TEST_F(QuestItemsTest, AnItemCollectsToItsTotalExactly) {
  const auto item = Item("I_Acorn");
  std::vector<std::pair<int, int>> updates;
  int collected = 0;
  item->OnItemUpdated.Add(nullptr,
                          [&](int count, int total) { updates.emplace_back(count, total); });
  item->OnItemCollected.Add(nullptr, [&](Shared<CollectibleQuestItem>) { ++collected; });
  item->CollectItem(1);
  item->CollectItem(1);
  EXPECT_EQ(collected, 0);
  item->CollectItem(1);
  EXPECT_EQ(collected, 1);
  // The third acorn raises OnItemCollected instead of a further update, so (3, 3) does not appear.
  // A display driven by updates alone would stop at 2 of 3.
  EXPECT_THAT(updates, testing::ElementsAre(std::pair(1, 3), std::pair(2, 3)));
  EXPECT_EQ(_card->metaGame->GetCollectibleQuestItemState("I_Acorn")->totalCollected, 3);

  // Passing the total without meeting it completes nothing.
  const auto shell = Item("I_Shell");
  shell->CollectItem(1);
  shell->OnItemCollected.Add(nullptr, [&](Shared<CollectibleQuestItem>) { ++collected; });
  // 1 + 2 = 3 steps over the total of 2, so the shared counter stays at the 1 the acorn left in
  // it.
  shell->CollectItem(2);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(shell->IsComplete());

  // Deactivating an item removes its record from the card, and the count goes with it.
  item->SetIsActive(false);
  EXPECT_FALSE(_card->metaGame->GetCollectibleQuestItemStates().contains("I_Acorn"));
}

TEST_F(QuestItemsTest, CompletingTheActiveItemHandsOverToTheNextInPlay) {
  const auto items = Make<QuestItemManager>();
  std::vector<std::string> changes;
  items->OnItemChanged.Add(nullptr, [&](Shared<CollectibleQuestItem> item) {
    changes.push_back(item->GetQuestCollectableItemData()->uid());
  });
  const auto acorn = Item("I_Acorn"), shell = Item("I_Shell");
  // Setting a second active item does not drop the first: the shell stays in play behind the acorn
  // and can be found and resumed.
  items->SetActiveItem(shell);
  items->SetActiveItem(acorn);
  // An empty id asks for the active item.
  EXPECT_EQ(items->GetItem(""), acorn);
  EXPECT_EQ(items->GetItem("Shell"), shell);
  EXPECT_EQ(items->GetItem("I_Shell"), shell);
  items->CompleteItem(acorn);
  EXPECT_EQ(items->activeItem, shell);
  // Three calls give four changes. Completing the acorn makes the shell active again, and the list
  // ends with that handover.
  EXPECT_THAT(changes, testing::ElementsAre("I_Shell", "I_Acorn", "I_Acorn", "I_Shell"));
  EXPECT_EQ(items->TraverseActiveCollectibleQuestItems().size(), 1u);
}

TEST_F(QuestItemsTest, AListenerByTriggerFiresForItsQuestOnly) {
  const auto controller = Make<MetaGameController>();
  const auto manager = Make<QuestManager>();
  // The listener is not handed the manager directly, so the controller gets its manager before the
  // listener spawns, and a step passes before the first notification.
  controller->questManager = manager;
  const auto listener = Spawn("I_Listener");
  Step();
  const auto trigger = Make<PoiTrigger>();
  trigger->eventId = "T_Door";
  const auto onDoor = MakeShared<Quest>(), elsewhere = MakeShared<Quest>();
  for (const auto& [quest, source] :
       {std::pair(onDoor, trigger), std::pair(elsewhere, Ref<PoiTrigger>())}) {
    // Both quests share the same data, whose triggerId is "T_Door". They differ only in the
    // trigger their marker points to, so the listener has to go by the marker and not by the data.
    quest->data = Assets::Get<QuestData>("I_Quest");
    quest->marker = MakeShared<PoiBubbleNullObject>();
    quest->marker->poiBubbleToScreenPositionConfiguration =
        MakeShared<PoiBubbleToScreenPositionConfig>(source, nullptr, nullptr, nullptr);
  }
  const auto unlocked = listener->transform->Find("Unlocked")->sceneObject;
  const auto done = listener->transform->Find("Done")->sceneObject;

  manager->OnQuestUnlocked(elsewhere);
  manager->OnQuestFinished(onDoor);  // Never recognised: nothing.
  EXPECT_FALSE(unlocked->ActiveSelf());
  EXPECT_FALSE(done->ActiveSelf());
  manager->OnQuestUnlocked(onDoor);
  EXPECT_TRUE(unlocked->ActiveSelf());
  // The listener has recognised onDoor by now, but the end of another quest must still not count
  // as its completion.
  manager->OnQuestFinished(elsewhere);
  EXPECT_FALSE(done->ActiveSelf());
  manager->OnQuestFinished(onDoor);
  EXPECT_TRUE(done->ActiveSelf());
}

TEST_F(QuestItemsTest, TheTrackerMetadataShowsTheTrackingBar) {
  const auto tracker = Spawn("I_Tracker");
  Step();
  const auto hideable = tracker->GetComponent<DefaultHideableComponent>();
  // Hidden first, so that finding it visible at the end can be put down to the processor.
  hideable->Hide();
  const QuestMetadata metadata;
  EXPECT_EQ(metadata.GetQuestMetadataTypeProcessor(QuestMetadata::Type::None), nullptr);
  const auto first =
      metadata.GetQuestMetadataTypeProcessor(QuestMetadata::Type::TurnOnCollectItemUI);
  const auto second =
      metadata.GetQuestMetadataTypeProcessor(QuestMetadata::Type::TurnOnCollectItemUI);
  ASSERT_TRUE(first);
  // Each request gives a new processor, so disposing of one leaves the other usable.
  EXPECT_NE(first, second);
  // The processor is given no reference to the tracker; what marks the bar is the
  // "ItemTrackingBar" mask in the template.
  first->ProcessMetadataForCinematicSetup();
  first->Dispose();
  // Checked after Dispose: releasing the processor must not hide the bar again.
  EXPECT_FALSE(hideable->isHidden());
}

TEST_F(QuestItemsTest, ATrackerWithNothingToShowLetsTheCinematicGoOnAtOnce) {
  const auto tracker =
      Spawn("CollectibleQuestItemTracker")->GetComponent<CollectibleQuestItemTracker>();
  Step();
  int calls = 0;
  // No step follows, so the callback has to run within the call. A cinematic that waits for it
  // would hang if a null item were passed over in silence.
  tracker->ProcessItem(nullptr, 2, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Before the meta game is up the item cannot be shown either.
  tracker->ProcessItem(Item("I_Acorn"), 1, [&] { ++calls; });
  // The counter runs on from the null item, so 2 means one further call and not a repeated one.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(tracker->isHidden());
}

}  // namespace
}  // namespace quillmoor
