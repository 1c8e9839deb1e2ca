#include "apps/shared/Onlooker.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/services/analytics/ZuraService.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/tags/UIElementTagProvider.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// The steps of the new player's road as the analytics collector has them.
class TutorialStepsTest : public TutorialsTest {
 protected:
  void WaitForSteps(size_t count) {
    Player().WaitUntil("the tutorial steps", [&] { return ToldSteps().size() >= count; });
  }
  void WinAndGoBack() {
    WinTheLevelAndGoBack();
    Game().StepSeconds(3);
  }
  void PlayTheNextLevel() {
    TapIntoTheNextLevel();
    WinAndGoBack();
  }
  /// A new player in the village, through the first level's lesson to its swap.
  void SwapThroughTheFirstLevelsLesson() {
    StartTheFirstLevel();
    WaitForTutorialText("tutorial_first_swap");
    Swap({2, 3}, {3, 3});
    Player().Tap("Continue");
  }
  /// The quest in the room's bubble accepted, and its cinematic skipped once it plays.
  void TakeTheQuest() {
    Player().Tap("Badge");
    Player().Tap("Accept");
    const auto cinematics = TutorialLookups::Cinematics();
    Player().WaitUntil("the quest's cinematic",
                       [&] { return bool(cinematics->generatedCinematic); });
    Player().Tap("Skip");
  }
};

TEST_F(TutorialStepsTest, TheAgeGateAndTheFirstLevelTellTheirStepsInOrderOnce) {
  PlayAnEarlierStart([this] {
    Boot();
    PassTheTermsAndAgeGate();
    WaitForSteps(2);
    EXPECT_THAT(ToldSteps(), testing::ElementsAre("age_gate_viewed 2 ftue", "age_inputted 3 ftue"));
    StartLevel("first-ripples");
    WaitForTutorialText("tutorial_first_swap");
    Swap({2, 3}, {3, 3});
    WaitForSteps(3);
    EXPECT_EQ(ToldSteps().back(), "ftue_first_swap 6 ftue");
    Service::Get<MemoryCard>()->SaveGame(true);
  });
  Boot();
  Player().Tap("Accept");
  Player().WaitFor("Start");
  Service::Get<ZuraService>()->SendGameTutorialEvent(std::string("age_inputted"));
  Game().StepSeconds(2);
  // The collector keeps what the earlier start told it, and hears nothing more.
  EXPECT_THAT(ToldSteps(), testing::ElementsAre("age_gate_viewed 2 ftue", "age_inputted 3 ftue",
                                                "ftue_first_swap 6 ftue"));
}

// The rest of the first evening: the second and third levels, the third launched by the owl
// herself, then the hearth's first look, after which the prize's and the brush's tutorials follow
// in turn; every step the road passes reaches the collector once, in its order.
TEST_F(TutorialStepsTest, TheEveningsLevelsTheHearthAndTheBrushTellTheirSteps) {
  SwapThroughTheFirstLevelsLesson();
  WinAndGoBack();
  WaitForTutorialText("tutorial_first_quest");
  TakeTheQuest();
  Player().WaitForText("That's how the mill comes back");
  Player().Tap("Skip");
  WaitForTheTutorialsEnd();

  Game().StepSeconds(2);
  PlayTheNextLevel();
  TakeTheQuest();
  WaitForTutorialText("tutorial_next_level");
  Player().Tap("Continue");
  Player().WaitForScene("3_Game");
  WaitForTutorialText("tutorial_next_level_board");
  Player().Tap("Continue");
  WinAndGoBack();
  Game().StepSeconds(2);
  PlayTheNextLevel();

  TakeTheQuest();
  WaitForTutorialText("tutorial_first_deco");
  Player().Tap("Continue");
  WaitForTutorialText("tutorial_first_deco_try");
  const auto looks = FindComponents<DecoChoiceUI>();
  ASSERT_FALSE(looks.empty());
  Game().Tap(*apps::Onlooker::PointOf(looks.front()->sceneObject));
  Game().StepSeconds(1);
  Player().Tap("Accept");
  // The choice's tutorial lets go as its window goes, and the prize's follows it.
  Player().WaitUntilGone("MetaGameDecoChoice");
  Game().StepSeconds(0.5);
  EXPECT_TRUE(Saved()->HasExecutedTrigger("MetaGameDecoChoice", Type::WindowShown));
  for (int tap = 0; tap < 8 && !apps::Onlooker::Sees("GrantRewardPopup"); ++tap) {
    if (apps::Onlooker::Sees("TapArea")) Player().Tap("TapArea");
    Game().StepSeconds(1.5);
  }
  WaitForTutorialText("tutorial_first_prize");
  // The owl speaks of the coins: the row of prizes stands above the scrim, until it goes.
  Ref<SceneObject> prizes;
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>())
    if (provider->sceneObject->Name() == "Prizes") prizes = provider->sceneObject;
  ASSERT_TRUE(prizes);
  const auto scrim = GameManager::Instance()->scrimSystem->scrimCanvas();
  ASSERT_TRUE(scrim);
  EXPECT_TRUE(prizes->transform->IsChildOf(scrim->transform)) << "the prizes are dimmed";
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  EXPECT_FALSE(prizes->transform->IsChildOf(scrim->transform));
  EXPECT_TRUE(Saved()->HasExecutedTrigger("GrantRewardPopup", Type::FirstTimePrize));
  Player().Tap("Tap to collect");
  Player().WaitUntilGone("GrantRewardPopup");
  WaitForTutorialText("tutorial_redeco");
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();

  Player().WaitUntil("the hearth's steps", [] { return !ToldOf({"ftue_first_deco_end"}).empty(); });
  std::vector<std::string> evening;
  for (const std::string& step : ToldSteps())
    if (step.starts_with("ftue_level") || step.starts_with("ftue_first_deco") ||
        step.starts_with("redeco"))
      evening.push_back(step);
  EXPECT_THAT(evening,
              testing::ElementsAre("ftue_level1_start 5 ftue", "ftue_level1_end 7 ftue",
                                   "ftue_level2_start 10 ftue", "ftue_level2_end 11 ftue",
                                   "ftue_level3_start 12 ftue", "ftue_level3_end 13 ftue",
                                   "ftue_first_deco_start 14 ftue", "ftue_first_deco_end 15 ftue",
                                   "redeco_tutorial_shown 1 redeco"));
}

// A player quicker than the first quest's tutorial takes the quest before the owl points at its
// bubble: the tutorial stands aside, and the quest's cinematic can still be skipped.
TEST_F(TutorialStepsTest,
       AQuestTakenBeforeTheFirstQuestsTutorialPointsAtItLeavesTheRoomTakingInput) {
  SwapThroughTheFirstLevelsLesson();
  WinTheLevelAndGoBack();
  TakeTheQuest();
  Game().StepSeconds(3);
  EXPECT_FALSE(apps::Onlooker::Controls().empty()) << apps::Onlooker::DescribeScreen();
  WaitForTheTutorialsEnd();
}

// The journey out to the garden and the first level lost are tutorials of their own: each tells
// its steps under its own kind, whatever the first evening has told.
TEST_F(TutorialStepsTest, TheWayToTheGardenAndTheFirstLossTellTheirOwnSteps) {
  Boot();
  const auto card = Service::Get<MemoryCard>();
  for (const char* quest :
       {"VD_OpenTheDoor", "VD_SweepTheFloor", "VD_LightTheHearth", "VD_MendTheTable",
        "VD_HangCurtains", "VD_ReadMallowsNote", "VD_WarmTheOven"})
    card->metaGame->SetQuestProgress(quest, 1);
  card->planetProgression->AddProgression("Primary", "levelNodes");
  for (int level = 0; level < 5; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
  for (const char* level : {"first-ripples", "hazel-hollow"})
    Saved()->MarkTriggerExecuted(level, Type::LevelId);
  Saved()->MarkTriggerExecuted("GrantRewardPopup", Type::FirstTimePrize);
  Saved()->MarkTriggerExecuted("VD_ClearThePath", Type::QuestUnlocked);
  EnterTheVillage();
  // The room's chests, the welcome and the stars' ones, are opened as they come.
  for (int quiet = 0, step = 0; quiet < 3 && step < 30; ++step) {
    quiet = WindowManager::Instance()->currentPopup ? 0 : quiet + 1;
    for (const char* prompt : {"Tap to continue", "Tap to collect"})
      if (apps::Onlooker::Reads(prompt)) Player().Tap(prompt);
    Game().StepSeconds(1);
  }

  ASSERT_TRUE(TutorialLookups::ActiveQuest("VD_StepOutside"));
  Player().Tap("Badge");
  Game().StepSeconds(1);
  if (apps::Onlooker::Sees("Accept")) Player().Tap("Accept");
  const auto cinematics = TutorialLookups::Cinematics();
  Player().WaitUntil("the way out", [&] { return bool(cinematics->generatedCinematic); });
  Player().Tap("Skip");
  Player().WaitUntil("the garden", [] {
    return MetaGameController::Find()->lastVisitedChapterLocation()->uid == "MillGarden";
  });
  Player().WaitUntil("the way's steps", [] { return !ToldOf({"travel_end"}).empty(); });

  // The garden's own welcome skipped, and then the sixth level, run out of moves and given up.
  Player().Tap("Skip");
  Player().WaitUntilGone("Skip");
  Game().StepSeconds(2);
  TapIntoTheNextLevel();
  Level().SpendTheLastMove();
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitUntil("the loss's step", [] { return !ToldOf({"extender_first_loss"}).empty(); });
  std::vector<std::string> own;
  for (const std::string& step : ToldSteps())
    if (!step.ends_with(" ftue")) own.push_back(step);
  EXPECT_THAT(own, testing::ElementsAre("travel_start 1 travel", "travel_end 2 travel",
                                        "extender_first_loss 1 extender"));
}

}  // namespace
}  // namespace quillmoor
