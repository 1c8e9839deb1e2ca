/*
 * Runs a chapter through QuestManager: which quests are put on offer, which of them are built, and
 * what a completion changes in the save, the inventory and the room meter. The progress entries on
 * the card form the frontier, and activeQuests holds what was built from it, which can be less
 * because quests on the same trigger take turns. A test may prepare the save, then calls Start,
 * and then completes quests and steps until the manager has caught up.
 */
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestServicesTest.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/quests/kinds/CollectibleQuest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/MetaGameSave.h"

namespace quillmoor {
namespace {

/// A chapter of two arcs. The first opens with a root quest that forks into two quests on one
/// trigger, which join again; a collectible quest of two items runs beside them. Only the
/// collectible costs stars: a priced completion fills the room meter, which needs the screens.
constexpr char kChapter[] = R"([
  {"asset": "M_Root", "type": "CinematicQuestData", "_uid": "M_Root", "parentContainer": "M_ArcA",
   "triggerId": "T_Root", "poiType": "Free", "subsequentQuests": ["M_ForkA", "M_ForkB"]},
  {"asset": "M_ForkA", "type": "CinematicQuestData", "_uid": "M_ForkA", "parentContainer": "M_ArcA",
   "triggerId": "T_Shared", "poiType": "Free", "prerequesiteQuests": ["M_Root"], "subsequentQuests": ["M_Join"]},
  {"asset": "M_ForkB", "type": "CinematicQuestData", "_uid": "M_ForkB", "parentContainer": "M_ArcA",
   "triggerId": "T_Shared", "poiType": "Free", "prerequesiteQuests": ["M_Root"], "subsequentQuests": ["M_Join"]},
  {"asset": "M_Join", "type": "CinematicQuestData", "_uid": "M_Join", "parentContainer": "M_ArcA",
   "triggerId": "T_Join", "poiType": "Free", "prerequesiteQuests": ["M_ForkA", "M_ForkB"]},
  {"asset": "M_Item", "type": "CollectibleQuestItemData", "_uid": "M_Item", "itemId": "Acorn", "totalQuantity": 2},
  {"asset": "M_Collect", "type": "CollectibleQuestData", "_uid": "M_Collect", "parentContainer": "M_ArcA",
   "triggerId": "T_Collect", "completeCost": 3, "poiType": "LookExamine", "itemData": "M_Item"},
  {"asset": "M_Next", "type": "CinematicQuestData", "_uid": "M_Next", "parentContainer": "M_ArcB",
   "triggerId": "T_Next", "poiType": "Free"},
  {"asset": "M_ArcA", "type": "ArcData", "_uid": "M_ArcA",
   "quests": ["M_Root", "M_ForkA", "M_ForkB", "M_Join", "M_Collect"], "subsequentItems": ["M_ArcB"]},
  {"asset": "M_ArcB", "type": "ArcData", "_uid": "M_ArcB", "quests": ["M_Next"], "requiredItemsToUnlock": ["M_ArcA"]},
  {"asset": "M_Prizes", "type": "RoomRewardProgressionData"},
  {"asset": "M_Chapter", "type": "ChapterData", "_uid": "M_Chapter", "arcs": ["M_ArcA", "M_ArcB"],
   "roomRewardProgressionData": "M_Prizes", "collectibleQuestItemDatas": ["M_Item"]},
  {"asset": "M_List", "type": "ChapterList", "chapters": [{"name": "M_Chapter", "chapterDataRef": "M_Chapter"}]}])";

class QuestManagerTest : public QuestServicesTest {
 protected:
  QuestManagerTest() {
    AddContent(kChapter);
    StartServices();
    _items = Make<QuestItemManager>();
    _controller = Make<MetaGameController>();
    _controller->SetChapterList(Assets::Get<ChapterList>("M_List"));
    _controller->inProgressChapterId = "M_Chapter";
    _manager = Make<QuestManager>();
    _manager->Initialize(nullptr, _controller, _card);
    Step();
  }

  // Kept out of the constructor so that a test can first seed the card and the stars. The
  // progression manager is set up and old quests are cleared before the chapter builds its own.
  void Start() {
    const auto chapter = Assets::Get<ChapterData>("M_Chapter");
    _manager->SetupProgressionManager(chapter);
    _manager->ClearQuests();
    _manager->SetupChapter(chapter);
    Step();
  }

  /// The uids of the built quests, in trigger order.
  std::vector<std::string> Built() const {
    std::vector<std::string> uids;
    for (const Shared<Quest>& quest : _manager->activeQuests()) uids.push_back(quest->data->uid());
    return uids;
  }
  // Null means that the quest is not built, or no longer; the waiting loops use this to see a
  // quest go.
  Shared<Quest> BuiltQuest(std::string_view uid) const {
    for (const Shared<Quest>& quest : _manager->activeQuests()) {
      if (quest->data->uid() == uid) return quest;
    }
    return nullptr;
  }
  /// Completes a quest as its cinematic would, and waits for the room meter.
  void Complete(std::string_view uid) {
    const Shared<Quest> quest = BuiltQuest(uid);
    // An assertion in a helper ends the helper and not the test, so the checks in the test still
    // run after a failure here.
    ASSERT_TRUE(quest) << uid << " is not built";
    quest->FinishCompleteQuest();
    // The outcome of the wait is not checked; a quest that stays shows up in the caller's next
    // look at Built.
    StepUntil([&] { return !BuiltQuest(uid); });
    // Leaves time for the quests that follow to be offered and built before the caller looks.
    Step(2);
  }
  save::MetaGameSave& Save() const { return *_card->metaGame; }
  std::vector<std::string> Frontier() const {
    std::vector<std::string> uids;
    // The order is that of the saved entries and is not alphabetical: M_Root comes before
    // M_Collect. Completed quests drop out, since their entry is removed.
    for (const auto& [uid, record] : Save().GetAllQuestProgress()) uids.push_back(uid);
    return uids;
  }

  Ref<QuestItemManager> _items;
  Ref<MetaGameController> _controller;
  Ref<QuestManager> _manager;
};

using testing::ElementsAre;

TEST_F(QuestManagerTest, AFreshChapterOffersItsRootsAndBuildsThemOnceTheRoomIsOpen) {
  Start();
  // Both have no prerequisite and belong to the first arc. M_Next has none either, but its arc
  // waits for M_ArcA.
  EXPECT_THAT(Frontier(), ElementsAre("M_Root", "M_Collect"));
  EXPECT_THAT(Built(), ElementsAre("M_Root", "M_Collect"));
  EXPECT_FALSE(_manager->isExecutingRoomIntro);
}

TEST_F(QuestManagerTest, AForkOffersItsBranchesOneAfterAnotherOnASharedTrigger) {
  Start();
  Complete("M_Root");
  EXPECT_THAT(Frontier(), ElementsAre("M_Collect", "M_ForkA", "M_ForkB"));
  // Both branches are on offer, yet they share "T_Shared", so M_ForkB has to wait until M_ForkA
  // frees the trigger.
  EXPECT_THAT(Built(), ElementsAre("M_Collect", "M_ForkA"));
  Complete("M_ForkA");
  EXPECT_THAT(Built(), ElementsAre("M_Collect", "M_ForkB"));
  Complete("M_ForkB");
  // M_Join needs both branches, which is why it was not built after M_ForkA alone.
  EXPECT_THAT(Built(), ElementsAre("M_Collect", "M_Join"));
}

TEST_F(QuestManagerTest, TheLastCompletedQuestIsRetiredAtTheNextStart) {
  // The seeded save names M_Root as the last completed quest while its entry still stands at 0.
  // Start must settle this by dropping the entry and offering what follows.
  Save().SetQuestProgress("M_Root", 0);
  Save().SetLastCompletedQuest("M_Root");
  Start();
  // M_Collect is a root too but is not offered here: the save already had an entry, so this does
  // not count as a fresh chapter.
  EXPECT_THAT(Frontier(), ElementsAre("M_ForkA", "M_ForkB"));
  EXPECT_THAT(Built(), ElementsAre("M_ForkA"));
}

TEST_F(QuestManagerTest, ACollectionIsPaidOnceAndCompletesOnlyWithItsLastItem) {
  _inventory->SetStars(10);
  Start();
  const auto quest = BuiltQuest("M_Collect").As<CollectibleQuest>();
  ASSERT_TRUE(quest);
  // The opening: its cinematic ends, the stars are paid and counted, the quest stays.
  quest->FinishCompleteQuest();
  // A fixed number of steps, because the quest stays built and there is no removal to wait for.
  Step(3);
  // The cost of 3 is paid at the opening: 10 - 3 = 7.
  EXPECT_EQ(_inventory->stars(), 7);
  EXPECT_EQ(_manager->progressionManager()->GetSpentStars(), 3);
  // Opening the collection must not record it as completed, or the next start would retire it with
  // its items still to be found.
  EXPECT_EQ(Save().GetLastCompletedQuestId(), "");
  EXPECT_TRUE(BuiltQuest("M_Collect"));

  // The first of two items; the quest has to stay active.
  quest->activeItem()->CollectItem(1);
  EXPECT_TRUE(quest->IsQuestActive());
  quest->activeItem()->CollectItem(1);
  StepUntil([&] { return !BuiltQuest("M_Collect"); });
  Step(2);
  // Still 7 and not 4: the real completion neither charges the cost again nor adds to the room
  // meter.
  EXPECT_EQ(_inventory->stars(), 7);
  EXPECT_EQ(_manager->progressionManager()->GetSpentStars(), 3);
  EXPECT_EQ(Save().GetLastCompletedQuestId(), "M_Collect");
  // The item's count leaves the save together with the finished quest.
  EXPECT_FALSE(Save().GetCollectibleQuestItemStates().contains("M_Item"));
}

TEST_F(QuestManagerTest, ACollectionAlreadyFoundFinishesAfterTheQuestsAreBuilt) {
  _inventory->SetStars(10);
  // The count already equals the total of 2, so no later pickup can trigger the completion; the
  // manager has to notice it by itself.
  Save().GetCollectibleQuestItemState("M_Item")->totalCollected = 2;
  Start();
  // The test completes nothing by hand. It steps until the quest, once built, has been finished
  // and removed.
  StepUntil([&] { return !BuiltQuest("M_Collect"); });
  EXPECT_THAT(Built(), ElementsAre("M_Root"));
  EXPECT_EQ(Save().GetQuestProgress("M_Collect"), nullptr);
}

TEST_F(QuestManagerTest, TheChapterIsCompleteOnceNothingIsOnOffer) {
  _inventory->SetStars(20);
  Start();
  // The order matters, because Complete requires a built quest: the forks take turns on their
  // trigger and M_Join follows both.
  for (const char* uid : {"M_Root", "M_ForkA", "M_ForkB", "M_Join"}) Complete(uid);
  // M_Collect is still open and also keeps the second arc locked.
  EXPECT_FALSE(_manager->IsChapterComplete());
  const auto collect = BuiltQuest("M_Collect").As<CollectibleQuest>();
  // This first finish opens the collection and pays for it; the items are gathered after that.
  collect->FinishCompleteQuest();
  Step(3);
  // Both items in one call meet the total of 2 exactly, which completes the quest.
  collect->activeItem()->CollectItem(2);
  // M_Next can appear only when the whole first arc is complete, so waiting for it covers the end
  // of the collection as well.
  StepUntil([&] { return BuiltQuest("M_Next") != nullptr; });
  EXPECT_THAT(Built(), ElementsAre("M_Next"));
  Complete("M_Next");
  EXPECT_TRUE(_manager->IsChapterComplete());
}

}  // namespace
}  // namespace quillmoor
