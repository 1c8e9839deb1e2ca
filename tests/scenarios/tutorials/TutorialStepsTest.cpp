#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/services/analytics/ZuraService.h"
#include "game/tutorials/core/TutorialLookups.h"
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
  /// The level on the screen won by hand, and back in the village.
  void WinAndGoBack() {
    apps::LevelDriver level(Game());
    level.WaitForStableBoard();
    level.WinByHand();
    Player().WaitFor("WinPopup");
    Game().StepSeconds(1.5);
    Player().Tap("WinPopup/Scrim");
    Player().WaitForScene("2_Metagame");
    Game().StepSeconds(3);
  }
  void PlayTheNextLevel() {
    Player().Tap("NextLevel");
    Player().Tap("Play");
    WinAndGoBack();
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
  Boot();
  EnterTheVillage();
  TakeTheWelcomeReward();
  Player().Tap("NextLevel");
  Player().Tap("Play");
  WaitForTutorialText("tutorial_first_swap");
  Swap({2, 3}, {3, 3});
  Player().Tap("Continue");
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
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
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

}  // namespace
}  // namespace quillmoor
