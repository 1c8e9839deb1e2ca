/*
 * Checks, inside the running village, what tutorial steps do to the scrim, the cinematic manager,
 * the level context and the saved progress. The fixture registers small tutorials as JSON content;
 * a test reaches the village, starts one under a trigger name and steps the game until it waits or
 * ends. A step with a requirement holds its tutorial until the player meets it, while one without
 * goes on once its setup actions are done. A derived fixture finishes a quest by hand to see
 * whether the game's own tutorial starts or is left out. Progress lives in the shared save, so it
 * must be written before the step that reads it.
 */
#include "apps/shared/Onlooker.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/MetaCameraController.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

/// The tutorial steps of the room: a decoration choice, a cinematic, and the level context.
class MetaActionsTest : public TutorialsTest {
 protected:
  // The content goes in from the constructor because googletest builds the fixture before it calls
  // SetUp, so the tutorials are registered by the time a test body asks for one by its asset name.
  MetaActionsTest() {
    AddContent(R"([
      {"asset": "DecoChoiceTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ShowScrimTutorialActionData"},
                          {"type": "SetupDecoChoiceTutorialActionData"}],
         "requirement": {"type": "ConfirmDecoChoiceTutorialRequirementData"}},
        {"setupActions": [{"type": "RemoveScrimTutorialActionData"}]}]},
      {"asset": "LoneDecoTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "SetupDecoChoiceTutorialActionData"}]}]},
      {"asset": "CinematicTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ExecuteCinematicTutorialActionData",
                           "assetReferenceCinematicQuestData": "VD_OpenTheDoor"}]}]},
      {"asset": "ContextTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ResetMatch3BlackBoardData", "targetLevel": "old-jetty",
                           "chapterName": "Primary", "levelNumber": 3}]}]},
      {"asset": "ContextKeptTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ResetMatch3BlackBoardData"}]}]},
      {"asset": "GlideTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ShowScrimTutorialActionData"},
                          {"type": "HighlightPoiBubbleTutorialActionData", "questDataForPoi": "VD_OpenTheDoor"}],
         "requirement": {"type": "PressUIElementTutorialRequirementData", "tagToClick": "Tag_QuestBubble"}},
        {"setupActions": [{"type": "RemoveScrimTutorialActionData"}]}]},
      {"asset": "EmptyTutorial", "type": "TutorialData", "tutorialSteps": []},
      {"asset": "NoteTutorial", "type": "TutorialData", "tutorialSteps": [
        {"setupActions": [{"type": "ConsoleLogTutorialActionData", "logText": "A note"}]}]}])");
  }
  // An object counts as lifted while it hangs below the scrim's canvas in the hierarchy, so this
  // tests parentage and not draw order. A null object or an absent canvas gives false.
  static bool Lifted(Ref<Transform> object) {
    const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
    return object && canvas && object->IsChildOf(canvas->transform);
  }
};

TEST_F(MetaActionsTest, TheLooksAreLiftedFirstAndAcceptOnceOneIsTried) {
  ReachTheVillage();
  OpenTheHearthsChoice();
  // Held from before the tutorial starts, so that the same transform can be checked while it waits
  // and again after it is lifted.
  const Ref<Transform> accept =
      apps::Onlooker::Find("MetaGameDecoChoice/Accept").front()->transform;
  RunTutorial("deco-choice", "DecoChoiceTutorial");
  // The tutorial is given a second to set up; its first step then stays, because its requirement
  // is the confirmed choice.
  Game().StepSeconds(1);
  const auto list = FindComponents<DecoChoiceBubbleUI>();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(Lifted(list.front()->transform)) << "the looks stand above the scrim";
  EXPECT_FALSE(Lifted(accept)) << "Accept waits for a look to be tried";
  // The scrim holds the rest of the screen.
  Game().Tap(*apps::Onlooker::PointOf(apps::Onlooker::Find("MetaGameDecoChoice/Cancel").front()));
  // The window still being there after this wait shows that the tap on Cancel was swallowed.
  // Without the wait, a window that was slow to close would pass too.
  Game().StepSeconds(0.5);
  EXPECT_TRUE(apps::Onlooker::Sees("MetaGameDecoChoice/Cancel"));

  const auto look = FindComponents<DecoChoiceUI>().back();
  Game().Tap(*apps::Onlooker::PointOf(look->sceneObject));
  Game().StepSeconds(0.5);
  EXPECT_TRUE(Lifted(accept));
  // Trying a look moves Accept above the scrim but does not meet the requirement; the tap on
  // Accept does, and the second step then removes the scrim.
  ASSERT_TRUE(Loader()->isRunningTutorial());
  Player().Tap("Accept");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_FALSE(Lifted(list.front()->transform));
}

// The first choice holds its cancel away until a look is accepted: the back key, which does what
// the cancel does, waits with it, and the tutorial goes on to the looks.
TEST_F(MetaActionsTest, TheBackKeyLeavesTheFirstChoiceOpenWhileItsCancelIsHeldAway) {
  ReachTheVillage();
  // No RunTutorial is needed here: opening the choice brings up the game's own first decoration
  // tutorial.
  OpenTheHearthsChoice();
  WaitForTutorialText("tutorial_first_deco");
  Game().PressBack();
  Game().StepSeconds(1);
  // Accept still in sight means the back key did not close the window. The test stops here if it
  // did, since the taps below need that window.
  ASSERT_TRUE(apps::Onlooker::Sees("MetaGameDecoChoice/Accept"));
  Player().Tap("Continue");
  WaitForTutorialText("tutorial_first_deco_try");
  Game().Tap(*apps::Onlooker::PointOf(FindComponents<DecoChoiceUI>().back()->sceneObject));
  Game().StepSeconds(0.5);
  Player().Tap("Accept");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
}

TEST_F(MetaActionsTest, AStepWithoutTheDecorationWindowLiftsNothingAndGoesOn) {
  ReachTheVillage();
  // The same setup action as in the first test, but with no choice open. Having no requirement,
  // the step must end by itself and still be recorded as executed.
  RunTutorial("lone-deco", "LoneDecoTutorial");
  Game().StepSeconds(0.2);
  EXPECT_FALSE(Loader()->isRunningTutorial());
  EXPECT_TRUE(Saved()->HasExecutedTrigger("lone-deco", TutorialTrigger::TriggerType::Generic));
}

TEST_F(MetaActionsTest, TheCinematicStepEndsWithTheCinematic) {
  ReachTheVillage();
  RunTutorial("cinematic", "CinematicTutorial");
  const auto cinematics = TutorialLookups::Cinematics();
  ASSERT_TRUE(cinematics);
  // The cinematic does not have to be playing as soon as the tutorial starts, so the state is
  // awaited before anything is checked against it.
  Player().WaitUntil("the cinematic", [&] {
    return cinematics->state() == CinematicManager::State::PlayingCinematic;
  });
  Game().StepSeconds(1);
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "the cinematic still plays";
  ASSERT_TRUE(cinematics->generatedCinematic);
  // Skipping cuts the cinematic short. The step has no requirement of its own, so what ends the
  // tutorial here is the end of the cinematic.
  cinematics->generatedCinematic->Skip();
  WaitForTheTutorialsEnd();
  // The manager's return to idle is awaited separately, as it need not fall on the same frame as
  // the tutorial's end.
  Player().WaitUntil("an idle cinematic manager",
                     [&] { return cinematics->state() == CinematicManager::State::Idle; });
  EXPECT_FALSE(cinematics->isExecutingCinematics());
  ExpectNothingHeld();
}

TEST_F(MetaActionsTest, TheContextStepPointsAtTheLevelAndRecordsItAsTheMapsProgress) {
  ReachTheVillage();
  const auto context = BlackBoard::Instance();
  RunTutorial("context", "ContextTutorial");
  WaitForTheTutorialsEnd();
  EXPECT_EQ(context->currentMap(), "Primary");
  EXPECT_EQ(context->levelNumber, 3);
  ASSERT_TRUE(context->levelInfo());
  EXPECT_EQ(context->levelNodeInfo, TutorialLookups::LevelNode("Primary", 3));
  const auto progress = Service::Get<MemoryCard>()->planetProgression;
  const auto track = progress->GetProgression("Primary", "levelNodes");
  ASSERT_TRUE(track);
  // Level numbers count from one and progress indices from zero: pointing at level 3 records index
  // 2, which is 3 - 1, as the last finished.
  EXPECT_EQ(track->lastLevelIndexFinished, 2);

  // A step with every field left empty keeps the level, map and number.
  const auto level = context->levelInfo();
  // This tutorial gives no targetLevel, chapterName or levelNumber, so the values left by the
  // previous run must survive it. The level is captured beforehand to compare the same object.
  RunTutorial("context-kept", "ContextKeptTutorial");
  WaitForTheTutorialsEnd();
  EXPECT_EQ(context->levelInfo(), level);
  EXPECT_EQ(context->levelNumber, 3);
  EXPECT_EQ(context->levelNodeInfo, TutorialLookups::LevelNode("Primary", 3));
}

// A player past the level, as when a tutorial cut short runs again, keeps the progress made.
TEST_F(MetaActionsTest, TheContextStepLowersNoProgressOfAPlayerPastItsLevel) {
  ReachTheVillage();
  const auto progress = Service::Get<MemoryCard>()->planetProgression;
  // Index 9 with three stars lies well past the index 2 that the step would record for its level
  // 3. The context must still move to level 3, while the farthest index stays 9 and its stars stay
  // 3.
  progress->AddOrUpdateProgression("Primary", "levelNodes", 9, 3, 1000);
  RunTutorial("context", "ContextTutorial");
  WaitForTheTutorialsEnd();
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
  EXPECT_EQ(progress->FarthestLevelFinished("Primary", "levelNodes"), 9);
  ASSERT_TRUE(progress->GetLevelInfo("Primary", "levelNodes", 9));
  EXPECT_EQ(progress->GetLevelInfo("Primary", "levelNodes", 9)->stars, 3);
}

// The next level's tutorial comes when the room's second quest is done, which a player may leave
// until long after: one who has already won the level it sends them to is not sent back into it.
class NextLevelTutorialTest : public MetaActionsTest {
 protected:
  /// In the village with the first levels won, up to the one at this index, and the room's second
  /// quest just done.
  void SweepTheFloorAfterWinning(int farthest) {
    ReachTheVillage();
    const auto progress = Service::Get<MemoryCard>()->planetProgression;
    // The bound is inclusive and zero-based: a farthest of 1 wins indices 0 and 1, which are
    // levels 1 and 2. This comes before the quest is finished, so that the progress is in place
    // when the tutorial's trigger is weighed.
    for (int level = 0; level <= farthest; ++level)
      progress->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 1000);
    // A bare quest carrying just its data is handed to the manager as finished, which sets off the
    // quest's trigger without playing through its tasks.
    const auto swept = MakeShared<Quest>();
    swept->data = Assets::Get<QuestData>("VD_SweepTheFloor");
    MetaGameController::Find()->questManager->OnQuestFinished(swept);
    Game().StepSeconds(2);
  }
  // The record is keyed by the quest's asset name and the QuestFinished type, unlike the tutorials
  // started by RunTutorial, which are looked up as Generic.
  static bool Recorded() {
    return Saved()->HasExecutedTrigger("VD_SweepTheFloor",
                                       TutorialTrigger::TriggerType::QuestFinished);
  }
};

TEST_F(NextLevelTutorialTest, RunsForAPlayerWhoseNextLevelIsItsLevel) {
  // Indices 0 and 1 are won, so the next level is number 3, the one this tutorial leads to. It is
  // not recorded while it is still running.
  SweepTheFloorAfterWinning(1);
  EXPECT_TRUE(Loader()->isRunningTutorial());
  EXPECT_FALSE(Recorded());
}

// The owl's launch of the third level records nothing: a loss there leaves it the room's next
// level.
TEST_F(NextLevelTutorialTest, TakesThePlayerIntoItsLevelWithoutRecordingItAsWon) {
  SweepTheFloorAfterWinning(1);
  ASSERT_TRUE(Loader()->isRunningTutorial());
  Player().Tap("Got it!");
  Player().WaitForScene("3_Game");
  // The context points at level 3 while the farthest finished index stays 1. The ContextTutorial
  // step above would have raised it to 2.
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
  EXPECT_EQ(
      Service::Get<MemoryCard>()->planetProgression->FarthestLevelFinished("Primary", "levelNodes"),
      1);
}

TEST_F(NextLevelTutorialTest, IsLeftOutAndRecordedForAPlayerWhoHasWonItsLevel) {
  // With index 2 won as well, level 3 is already behind the player. The tutorial must not start,
  // yet its trigger has to be recorded and no scrim may remain.
  SweepTheFloorAfterWinning(2);
  EXPECT_FALSE(Loader()->isRunningTutorial());
  EXPECT_TRUE(Recorded());
  EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim());
  EXPECT_EQ(
      Service::Get<MemoryCard>()->planetProgression->FarthestLevelFinished("Primary", "levelNodes"),
      2);
}

TEST_F(MetaActionsTest, AGlideWithNoCameraToPanStillLiftsTheBubbleAndGivesTouchesBack) {
  ReachTheVillage();
  for (const Ref<MetaCameraController>& camera : FindComponents<MetaCameraController>())
    Destroy(camera);
  // Gives the destroyed controllers time to go; the assertion below then proves that the step
  // really meets a missing camera.
  Game().StepSeconds(0.1);
  ASSERT_FALSE(MetaCamera::Get());
  RunTutorial("glide", "GlideTutorial");
  Game().StepSeconds(1);
  ASSERT_TRUE(Loader()->isRunningTutorial());
  // Touches must be enabled again although no pan ever ran to its end. Otherwise the player could
  // not press the bubble that the step waits for.
  EXPECT_TRUE(BraskInputManager::Instance()->touchesEnabled());
  const Shared<Quest> quest = TutorialLookups::ActiveQuest("VD_OpenTheDoor");
  // The quest, its marker and the cast can each come out null, and the assertion below catches all
  // three before the bubble is used.
  const Ref<PoiBubble> bubble =
      quest && quest->marker ? dynamic_cast<PoiBubble*>(quest->marker.get()) : nullptr;
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(Lifted(bubble->transform)) << "the bubble is lifted without the glide";
  Player().Tap("Badge");
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("glide", TutorialTrigger::TriggerType::Generic));
  ExpectNothingHeld();
}

TEST_F(MetaActionsTest, ATutorialDoneInsideItsStartIsRecordedOnceAndTheNextStillRuns) {
  ReachTheVillage();
  // One tutorial has no steps and the other just a log action, so both finish before RunTutorial
  // returns. That is why the checks follow with no game step in between.
  for (const char* tutorial : {"EmptyTutorial", "NoteTutorial"}) {
    RunTutorial(tutorial, tutorial);
    EXPECT_FALSE(Loader()->isRunningTutorial()) << tutorial;
    EXPECT_TRUE(Saved()->HasExecutedTrigger(tutorial, TutorialTrigger::TriggerType::Generic))
        << tutorial;
  }
  Game().StepSeconds(0.5);
  // The glide tutorial waits for a press, so finding it still running a second later shows that it
  // started and that the two instant endings left the loader free.
  RunTutorial("glide", "GlideTutorial");
  Game().StepSeconds(1);
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "the loader still starts tutorials";
}

}  // namespace
}  // namespace quillmoor
