/*
 * Checks how MetaGameDataValidator derives the stars a save should have spent, and how it moves
 * the chapter in progress. The fixture adds a chapter of two arcs and wires a controller and a
 * quest manager to it. The tests then shape the quest progress on the card and question a
 * validator built on that same card and chapter list.
 */
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestServicesTest.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/relink/MetaGameDataValidator.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/MetaGameSave.h"

namespace quillmoor {
namespace {

/// The first arc's quests cost 40 together; the second arc follows it.
constexpr char kChapter[] = R"([
  {"asset": "V_Big", "type": "CinematicQuestData", "_uid": "V_Big", "parentContainer": "V_ArcA", "completeCost": 25},
  {"asset": "V_Small", "type": "CinematicQuestData", "_uid": "V_Small", "parentContainer": "V_ArcA",
   "completeCost": 15, "prerequesiteQuests": ["V_Big"]},
  {"asset": "V_Open", "type": "CinematicQuestData", "_uid": "V_Open", "parentContainer": "V_ArcB",
   "triggerId": "T_Open", "completeCost": 2},
  {"asset": "V_ArcA", "type": "ArcData", "_uid": "V_ArcA", "quests": ["V_Big", "V_Small"], "subsequentItems": ["V_ArcB"]},
  {"asset": "V_ArcB", "type": "ArcData", "_uid": "V_ArcB", "quests": ["V_Open"], "requiredItemsToUnlock": ["V_ArcA"]},
  {"asset": "V_Prizes", "type": "RoomRewardProgressionData"},
  {"asset": "V_Chapter", "type": "ChapterData", "_uid": "V_Chapter", "arcs": ["V_ArcA", "V_ArcB"],
   "roomRewardProgressionData": "V_Prizes"},
  {"asset": "V_List", "type": "ChapterList", "chapters": [
    {"name": "Earlier", "chapterDataRef": ""}, {"name": "V_Chapter", "chapterDataRef": "V_Chapter"}]}])";

class ProgressValidationTest : public QuestServicesTest {
 protected:
  ProgressValidationTest() {
    // The content has to be registered before the Assets::Get below can find the list, and the
    // controller has its list and chapter by the time the manager is initialised with it.
    AddContent(kChapter);
    StartServices();
    _controller = Make<MetaGameController>();
    _controller->SetChapterList(Assets::Get<ChapterList>("V_List"));
    _controller->inProgressChapterId = "V_Chapter";
    _manager = Make<QuestManager>();
    _manager->Initialize(nullptr, _controller, _card);
  }

  Ref<MetaGameController> _controller;
  Ref<QuestManager> _manager;
};

TEST_F(ProgressValidationTest, TheStarsDueAreTheArcsBeforeTheFrontierAndItsCompletedQuests) {
  const auto chapter = Assets::Get<ChapterData>("V_Chapter");
  const MetaGameDataValidator validator(_card, Assets::Get<ChapterList>("V_List"));
  // On offer in the second arc: the whole first arc is due.
  _card->metaGame->SetQuestProgress("V_Open", 0);
  // The first arc gives 25 + 15 = 40. V_Open's own cost of 2 is left out because it is still on
  // offer.
  EXPECT_EQ(validator.CalculateSpentStars(chapter, {Assets::Get<QuestData>("V_Open")}), 40);
  // On offer in the first arc after its root: only the root, which is complete.
  _card->metaGame->GetAllQuestProgress().clear();
  _card->metaGame->SetQuestProgress("V_Big", 1);
  _card->metaGame->SetQuestProgress("V_Small", 0);
  // V_Big's 25 counts; V_Small's 15 does not while its progress is 0.
  EXPECT_EQ(validator.CalculateSpentStars(chapter, {Assets::Get<QuestData>("V_Small")}), 25);
}

TEST_F(ProgressValidationTest, TheChapterInProgressNeverMovesBack) {
  MetaGameDataValidator validator(_card, Assets::Get<ChapterList>("V_List"));
  EXPECT_TRUE(validator.SetInProgressChapter("V_Chapter"));
  // Refused because "Earlier" stands before V_Chapter in the list. "Unknown" is refused too,
  // having no place in the list at all.
  EXPECT_FALSE(validator.SetInProgressChapter("Earlier"));
  EXPECT_FALSE(validator.SetInProgressChapter("Unknown"));
  // The refused calls must leave the saved chapter as the first call set it.
  EXPECT_EQ(_card->metaGame->GetInProgressChapter(), "V_Chapter");
  // With null as the second argument the costs of both arcs are added, whatever the progress: 25 +
  // 15 + 2 = 42.
  EXPECT_EQ(validator.CalculateArcCost(Assets::Get<ChapterData>("V_Chapter"), nullptr), 42);
}

}  // namespace
}  // namespace quillmoor
