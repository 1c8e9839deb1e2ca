/*
 * Checks tutorial steps that wait for something in the game rather than for a tap on the tutorial
 * itself. Each test brings up the level or the village, adds a trigger for one of the
 * constructor's tutorials and starts it through the loader. It first makes a change that falls
 * short and expects the tutorial to be still running, then makes the real one and expects it to
 * end and be recorded.
 */
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// Steps that wait on the character's meter and on a quest's progress.
class CharacterAndQuestStepsTest : public TutorialsTest {
 protected:
  // The steps have no setup actions, so nothing but their requirement keeps them running. The
  // meter's tutorial has two steps: one for the full meter, one for the power that follows.
  CharacterAndQuestStepsTest() {
    AddContent(R"([
      {"asset": "CharacterMeterTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [], "requirement": {"type": "CharacterPowerUpMeterFilledRequirementData"}},
        {"setupActions": [], "requirement": {"type": "FillCharacterPowerupTutorialRequirementData"}}]},
      {"asset": "QuestStatusTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [], "requirement": {"type": "QuestStatusChangedTutorialRequirementData",
                                             "questData": "VD_OpenTheDoor", "questStatus": "Complete"}}]},
      {"asset": "DecoChoiceTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [], "requirement": {"type": "ConfirmDecoChoiceTutorialRequirementData"}}]}])");
  }
  static Ref<CharacterSystem> System() { return CharacterSystem::Current(); }
  // Charges just what is still lacking: with a requirement of 20 and 1 already in, it adds 19.
  static void Fill() {
    // A piece color below 1 is raised to 1, so the charge is made with a color of at least 1.
    const int color = std::max(System()->selectedCharacter->SpecificPieceColor, 1);
    System()->ChargePowerUpMeter(System()->fillRequirement() - System()->currentFillAmount(), color,
                                 0);
    System()->SpawnChargeEffect();
  }
};

TEST_F(CharacterAndQuestStepsTest, TheMeterStepsEndWhenTheMeterFillsAndItsPowerHasPlayed) {
  Launch();
  Level().Launch("power-meter");
  // The charges below read the system's selected character, so this level is given one before the
  // board is waited for.
  BlackBoard::Instance()->selectedLevelCharacterInfo =
      MakeShared<LevelCharacterInfo>("Fennel", "Fennel", 20);
  Level().WaitForStableBoard();
  AddTrigger("character-meter", "CharacterMeterTutorial");
  Loader()->LoadTutorial("character-meter", Type::Generic);
  Game().StepSeconds(1);
  const int color = std::max(System()->selectedCharacter->SpecificPieceColor, 1);
  // One unit is the near miss: the first step must not take a charge for a full meter.
  System()->ChargePowerUpMeter(1, color, 0);
  System()->SpawnChargeEffect();
  Game().StepSeconds(0.5);
  ASSERT_TRUE(Loader()->isRunningTutorial()) << "the meter is not full yet";
  Fill();
  // The meter is full by now, so only the second step can still hold the tutorial while the power
  // plays.
  ASSERT_TRUE(Game().StepUntil([] { return System()->isPowerUpActive; }, 5));
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "the power has not played out yet";
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("character-meter", Type::Generic));
  ExpectNothingHeld();
}

TEST_F(CharacterAndQuestStepsTest, TheQuestStepEndsWhenThatQuestReachesTheStatus) {
  ReachTheVillage();
  Shared<Quest> door;
  for (const Shared<Quest>& quest : MetaGameController::Find()->questManager->activeQuests()) {
    if (quest->data->uid() == "VD_OpenTheDoor") door = quest;
  }
  // Stops here if the quest is not among the active ones, as the calls below go through it.
  ASSERT_TRUE(door);
  AddTrigger("quest-status", "QuestStatusTutorial");
  Loader()->LoadTutorial("quest-status", Type::Generic);
  Game().StepSeconds(1);
  ASSERT_TRUE(Loader()->isRunningTutorial());
  // The status is announced directly on the quest, without playing it. EditMode comes first to
  // show that the step compares the status and does not end at just any change.
  door->StatusChanged(QuestStatus::EditMode);
  Game().StepSeconds(0.5);
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "another status does not end the step";
  door->StatusChanged(QuestStatus::Complete);
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("quest-status", Type::Generic));
  ExpectNothingHeld();
}

TEST_F(CharacterAndQuestStepsTest, TheDecorationStepEndsWhenAChoiceIsAccepted) {
  ReachTheVillage();
  OpenTheHearthsChoice();
  AddTrigger("deco-choice", "DecoChoiceTutorial");
  Loader()->LoadTutorial("deco-choice", Type::Generic);
  Game().StepSeconds(1);
  const auto choices = FindComponents<DecoChoiceUI>();
  ASSERT_FALSE(choices.empty());
  // Pressing a choice only tries the look on; the step waits for the Accept that follows.
  choices.front()->OnDecoChoicePressed();
  Game().StepSeconds(0.5);
  ASSERT_TRUE(Loader()->isRunningTutorial()) << "a look tried is not yet accepted";
  Player().Tap("Accept");
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("deco-choice", Type::Generic));
}

}  // namespace
}  // namespace quillmoor
