/*
 * Puts tutorials with a missing target, and triggers for them, into the game's content and plays
 * the village with them in place. The content is added at construction. After the launch, but
 * before the village is entered, the triggers join the game's own trigger table. A test then
 * starts one by its id, or waits to see that none starts by itself, and reads the outcome from the
 * screen and from the save's executed triggers.
 */
#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/core/TutorialData.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// Tutorials whose data is wrong end cleanly, and leave the village playable.
class BadDataTest : public TutorialsTest {
 protected:
  BadDataTest() {
    AddContent(R"([
      {"asset": "TagOfNothing", "type": "UIElementTag"},
      {"asset": "MissingQuestTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ShowScrimTutorialActionData"},
                          {"type": "HighlightPoiBubbleTutorialActionData", "questDataForPoi": "VD_WarmTheOven"}],
         "requirement": {"type": "PressToContinueTutorialRequirementData"}}]},
      {"asset": "NothingTaggedTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ShowScrimTutorialActionData"},
                          {"type": "ScrimUIElementTutorialActionData", "uiElementTag": "TagOfNothing"},
                          {"type": "ShowDialogScreenTutorialActionData", "dialogText": "Still here"}],
         "requirement": {"type": "PressButtonToContinueTutorialRequirementData"}}]}])");
  }
  /// The game's own table, as the loader reads it, with a few triggers more.
  static void AddTrigger(std::string id, Type type, std::string_view tutorial,
                         bool enabled = true) {
    // The tutorial is looked up by asset name, so its content must have been added before this
    // runs.
    auto trigger = MakeShared<TutorialTrigger>();
    trigger->triggerId = std::move(id);
    trigger->triggerType = type;
    trigger->tutorialData = Assets::Get<TutorialData>(tutorial);
    trigger->enabled = enabled;
    Assets::Get<TutorialTriggerData>("Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset")
        ->triggers.push_back(trigger);
  }
  void ReachTheVillage() {
    Launch();
    // "0" has a usable level but is switched off; "none" is switched on but its id cannot be read
    // as a level. Either one starting would show in the first test.
    AddTrigger("0", Type::MinLevelReached, "NothingTaggedTutorial", false);
    AddTrigger("none", Type::MinLevelReached, "NothingTaggedTutorial");
    AddTrigger("missing-quest", Type::Generic, "MissingQuestTutorial");
    AddTrigger("nothing-tagged", Type::Generic, "NothingTaggedTutorial");
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
    // Time for a wrongly started tutorial to show itself before a test looks.
    Game().StepSeconds(2);
  }
};

TEST_F(BadDataTest, ADisabledTriggerAndALevelThatIsNoNumberStartNothing) {
  ReachTheVillage();
  EXPECT_FALSE(Loader()->isRunningTutorial());
  EXPECT_FALSE(Saved()->HasExecutedTrigger("none", Type::MinLevelReached));
}

TEST_F(BadDataTest, AQuestWithoutABubbleEndsTheTutorialAndTheVillagePlaysOn) {
  ReachTheVillage();
  Loader()->LoadTutorial("missing-quest", Type::Generic);
  Game().StepSeconds(1);
  EXPECT_TRUE(Logged("has no bubble"));
  // The scrim goes up in the action before the failing one, so ending early must also take it
  // down.
  ExpectNothingHeld();
  EXPECT_FALSE(Saved()->HasExecutedTrigger("missing-quest", Type::Generic));
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
}

// Unlike a quest without a bubble, an unmatched tag does not end the step: the dialog action after
// it still runs, and the finished tutorial is recorded.
TEST_F(BadDataTest, ATagThatMatchesNothingLiftsNothingAndTheTutorialGoesOn) {
  ReachTheVillage();
  Loader()->LoadTutorial("nothing-tagged", Type::Generic);
  Player().WaitForText("Still here");
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("nothing-tagged", Type::Generic));
}

}  // namespace
}  // namespace quillmoor
