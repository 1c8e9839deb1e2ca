/*
 * Checks how quests, arcs and chapters answer questions about completion, locks and cost by
 * combining fixed data with the progress on the memory card. The assets refer to one another by
 * uid, and the tests change just the saved progress between questions. The answers also rest on
 * MetaGameService, which remembers completions already found; passing true asks for a fresh answer
 * that goes past this memory.
 */
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/progress/MetaGameSave.h"

namespace quillmoor {
namespace {

/// Two arcs: the first has a root quest and one after it, the second opens when the first is done.
constexpr char kChapter[] = R"([
  {"asset": "G_First", "type": "CinematicQuestData", "_uid": "G_First", "parentContainer": "G_ArcA",
   "completeCost": 2, "subsequentQuests": ["G_Second"]},
  {"asset": "G_Second", "type": "CinematicQuestData", "_uid": "G_Second", "parentContainer": "G_ArcA",
   "completeCost": 3, "prerequesiteQuests": ["G_First"]},
  {"asset": "G_Third", "type": "CinematicQuestData", "_uid": "G_Third", "parentContainer": "G_ArcB",
   "completeCost": 4},
  {"asset": "G_ArcA", "type": "ArcData", "_uid": "G_ArcA", "quests": ["G_First", "G_Second"],
   "subsequentItems": ["G_ArcB"]},
  {"asset": "G_ArcB", "type": "ArcData", "_uid": "G_ArcB", "quests": ["G_Third"],
   "requiredItemsToUnlock": ["G_ArcA"]},
  {"asset": "G_Empty", "type": "ArcData", "_uid": "G_Empty"},
  {"asset": "G_Chapter", "type": "ChapterData", "_uid": "G_Chapter", "arcs": ["G_ArcA", "G_ArcB"],
   "triggers": [{"setName": "eventList", "strings": ["Mill_Opened"]}, {"setName": "triggerList"}]},
  {"asset": "G_Estate", "type": "VastmarkEstateQuestData", "_uid": "G_Estate"}])";

class QuestGraphTest : public SaveTest {
 protected:
  QuestGraphTest() {
    AddContent(kChapter);
    Service::Set<MemoryCard>(Load());
    Service::Set<MetaGameService>(MakeShared<MetaGameService>());
  }
  // The card and the remembered completions live in global services and would otherwise leak into
  // the next test.
  ~QuestGraphTest() override { Service::ResetAll(); }

  static Shared<QuestData> Quest(std::string_view name) { return Assets::Get<QuestData>(name); }
  static Shared<ArcData> Arc(std::string_view name) { return Assets::Get<ArcData>(name); }
  // Looks the card up on each call, so one must be registered. Do not keep the reference across a
  // ResetAll, which lets go of the card it belongs to.
  static save::MetaGameSave& Save() { return *Service::Get<MemoryCard>()->metaGame; }
};

TEST_F(QuestGraphTest, SavedProgressAndTheLocksDecideCompletion) {
  // A fresh chapter: everything counts as complete until the quest manager gives it entries.
  EXPECT_TRUE(Quest("G_Second")->IsComplete(true));
  struct Case {
    float first;  ///< Below 0: no entry.
    // Below 0 means no entry here as well.
    float second;
    bool secondComplete, secondLocked;
  };
  // A missing entry has no fixed meaning. In the first case G_First has none and counts as
  // complete, so G_Second at 0.5 is open. In the second case G_Second has none, but G_First at 0
  // locks it, so it is not complete. The third case shows that the two answers are independent: at
  // 1 G_Second is complete although its prerequisite still locks it.
  for (const Case& c : {Case{-1, 0.5f, false, false}, Case{0, -1, false, true},
                        Case{0, 1, true, true}, Case{1, 0, false, false}}) {
    // A value below 0 must mean an absent entry, so nothing may be left over from the case before.
    Save().GetAllQuestProgress().clear();
    if (c.first >= 0) Save().SetQuestProgress("G_First", c.first);
    if (c.second >= 0) Save().SetQuestProgress("G_Second", c.second);
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    EXPECT_EQ(Quest("G_Second")->IsComplete(true), c.secondComplete);
    EXPECT_EQ(Quest("G_Second")->IsLocked(true), c.secondLocked);
  }
}

TEST_F(QuestGraphTest, AnArcOpensOnceTheArcBeforeItIsComplete) {
  // G_First has no entry and counts as complete, so the first arc hangs on G_Second alone.
  Save().SetQuestProgress("G_Second", 0);
  EXPECT_TRUE(Arc("G_ArcB")->IsLocked(true));
  // G_Third has no prerequisite quest of its own; it is locked through its arc, and being locked
  // without an entry it is not complete either.
  EXPECT_TRUE(Quest("G_Third")->IsLocked(true));
  EXPECT_FALSE(Quest("G_Third")->IsComplete(true));
  Save().SetQuestProgress("G_Second", 1);
  EXPECT_FALSE(Arc("G_ArcB")->IsLocked(true));
  // With no quests to wait for and no required items, an arc is both complete and open.
  EXPECT_TRUE(Arc("G_Empty")->IsComplete(true));
  EXPECT_FALSE(Arc("G_Empty")->IsLocked(true));
}

TEST_F(QuestGraphTest, ACompletionIsKeptForTheRunOfTheMetaGameService) {
  Save().SetQuestProgress("G_First", 1);
  EXPECT_TRUE(Quest("G_First")->IsComplete());
  Save().SetQuestProgress("G_First", 0);
  // The plain call still reports the remembered completion after the progress fell back to 0,
  // whereas the call with true reads the save again.
  EXPECT_TRUE(Quest("G_First")->IsComplete());
  EXPECT_FALSE(Quest("G_First")->IsComplete(true));

  // Makes the service remember the completion once more, so that the reset below has something to
  // forget.
  Save().SetQuestProgress("G_First", 1);
  EXPECT_TRUE(Quest("G_First")->IsComplete());
  Save().SetQuestProgress("G_First", 0);
  Service::ResetAll();
  Service::Set<MemoryCard>(Load());
  Service::Set<MetaGameService>(MakeShared<MetaGameService>());
  // The progress is 0 as it was before the reset; what differs is the new MetaGameService, so the
  // memory is held there and not in the quest asset.
  Service::Get<MemoryCard>()->metaGame->SetQuestProgress("G_First", 0);
  EXPECT_FALSE(Quest("G_First")->IsComplete());
}

TEST_F(QuestGraphTest, WithoutTheMetaGameServiceNothingCanBeFoundComplete) {
  Service::ResetAll();
  Service::Set<MemoryCard>(Load());
  // The saved progress says complete, so the false answers below are due to the absent service
  // alone.
  Service::Get<MemoryCard>()->metaGame->SetQuestProgress("G_First", 1);
  EXPECT_FALSE(Quest("G_First")->IsComplete());
  EXPECT_FALSE(Arc("G_ArcA")->IsComplete());
}

TEST_F(QuestGraphTest, AChapterTotalsItsCostsAndAddsTheSharedEvents) {
  const auto chapter = Assets::Get<ChapterData>("G_Chapter");
  // The sum runs over the quests of both arcs: 2 + 3 + 4 = 9.
  EXPECT_EQ(chapter->GetTotalNumberOfStars(), 9);
  // The chapter's own data lists just "Mill_Opened"; the five shared events are appended after it,
  // and the comparison fixes their order.
  EXPECT_EQ(chapter->GetSetStrings("eventList"),
            (std::vector<std::string>{"Mill_Opened", "Generic_DecoStarted", "Generic_DecoFinished",
                                      "Generic_DecoCancelled", "ShowNPCCharacterDialogue",
                                      "HideNPCCharacterDialogue"}));
  EXPECT_EQ(chapter->GetSet("nothing"), nullptr);
  EXPECT_EQ(chapter->GetInternalNodes().size(), 2u);
  // A chapter without arcs totals 0 and does not fail.
  EXPECT_EQ(MakeShared<ChapterData>()->GetTotalNumberOfStars(), 0);
}

TEST_F(QuestGraphTest, AnEstateQuestIsAlwaysOpenAndComplete) {
  // An ordinary quest at 0 would be incomplete; the estate quest disregards its saved progress.
  Save().SetQuestProgress("G_Estate", 0);
  EXPECT_TRUE(Quest("G_Estate")->IsComplete(true));
  EXPECT_FALSE(Quest("G_Estate")->IsLocked(true));
  EXPECT_EQ(Quest("G_Estate")->questType(), QuestType::VastmarkEstateQuest);
  EXPECT_EQ(Quest("G_First")->GetQuestComponent<Object>("anything"), nullptr);
}

}  // namespace
}  // namespace quillmoor
