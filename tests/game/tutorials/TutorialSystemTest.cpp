/*
 * Runs tutorials written as JSON steps through TutorialSystem and checks how they end, what they
 * do to the input locks and which elements they lift onto the scrim. The fixture registers the
 * templates, spawns the system and counts its TutorialComplete and AbortTutorial events. Each test
 * then turns its steps into an asset, hands that to the system and, where the steps need time,
 * moves the engine on by frames or seconds. Tests about lifted elements also make a scrim and pass
 * it in through the dependencies.
 */
#include "game/tutorials/core/TutorialSystem.h"

#include "game/tutorials/core/GenericTutorialController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/events/EventSystem.h"
#include "game/tutorials/actions/ScreenActions.h"
#include "game/tutorials/actions/UtilityActions.h"
#include "game/ui/scrim/IUIElementScrimActiveTracker.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/InputManager.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// A part of a control that wants to know while it is lifted.
class LiftWatcher : public Component, public IUIElementScrimActiveTracker {
  ENGINE_TYPE(LiftWatcher, Component)

 public:
  bool active() const override { return _active; }
  void SetActive(bool active) override { _active = active; }

 private:
  // Starts true, so a false reading shows that SetActive was called.
  bool _active = true;
};

ENGINE_DESCRIBE(LiftWatcher) {}

/// Runs tutorials of real action and requirement kinds through the real runner.
class TutorialSystemTest : public EngineTest {
 protected:
  TutorialSystemTest() {
    // The system's data lists the controller templates that steps can use. An action or
    // requirement whose controller is not in these lists ends the tutorial with an abort, which
    // the last test relies on, so adding one for ScrimTilesByType or SwipeTiles here would break
    // it.
    AddContent(R"([
      {"template": "TestTutorial", "components": {"GenericTutorialController": {}}},
      {"template": "TestStep", "components": {"GenericTutorialStepController": {}}},
      {"template": "TestLog", "components": {"ConsoleLogTutorialActionController": {}}},
      {"template": "TestWait", "components": {"WaitForSecondsTutorialActionController": {}}},
      {"template": "TestHighlightDeco", "components": {"HighlightDecorationTutorialActionController": {}}},
      {"template": "TestSwitch", "components": {"InputSwitchTutorialActionController": {}}},
      {"template": "TestDialogAction", "components": {"ShowDialogScreenTutorialActionController": {}}},
      {"template": "TestPressButton", "components": {"PressButtonToContinueTutorialRequirementController": {}}},
      {"template": "TestPress", "components": {"PressToContinueTutorialRequirementController": {}}},
      {"template": "TestLiftSome", "components": {"ScrimUIElementWithLimitsTutorialActionController": {}}},
      {"template": "TestLift", "components": {"ScrimUIElementTutorialActionController": {}}},
      {"asset": "TestTag", "type": "UIElementTag"},
      {"template": "TestTagged", "layer": "UI", "size": 50, "components": {"UIElementTagProvider": {"_tags": ["TestTag"]}}},
      {"template": "TestDialog", "layer": "UI",
       "components": {"Canvas": {}, "Animator": {"states": {"Enter": {"length": 1},
                        "Tutorial Dialog Screen Exit": {"length": 0.2, "events": [["end", "OnExitAnimationComplete"]]}}},
         "TutorialDialogScreen": {"_textUIs": ["Words"], "_basicLayout": ".", "_animator": "."}},
       "children": {"Words": {"components": {"Text": {}}}}},
      {"asset": "TestSystemData", "type": "TutorialSystemData",
       "_genericTutorialStepController": "@TestStep", "_genericTutorialController": "@TestTutorial",
       "_defaultDialogScreen": "@TestDialog",
       "_genericActionControllers": ["@TestLog", "@TestWait", "@TestSwitch", "@TestDialogAction",
                                     "@TestLiftSome", "@TestHighlightDeco", "@TestLift"],
       "_genericRequirementControllers": ["@TestPress", "@TestPressButton"]},
      {"template": "TestSystem", "components": {"TutorialSystem": {"_systemData": "TestSystemData"}}}])");
    system = Spawn("TestSystem")->GetComponent<TutorialSystem>();
    system->TutorialComplete.Add(system, [this](Ref<TutorialSystem>) { ++completed; });
    system->AbortTutorial.Add(system, [this](Ref<TutorialSystem>) { ++aborted; });
  }

  /// A tutorial of steps written as in content.
  static Shared<TutorialData> Tutorial(std::string_view steps) {
    // The counter outlives a single call, so each tutorial gets a fresh asset name and the lookup
    // below cannot return the steps of an earlier one.
    static int count = 0;
    const std::string name = "TestTutorial" + std::to_string(++count);
    AddContent(fmt::format(R"({{"asset": "{}", "type": "TutorialData", "tutorialSteps": {}}})",
                           name, steps));
    return Assets::Get<TutorialData>(name);
  }
  // The dependencies are empty here, so steps that lift elements need their own call to the system
  // with scrimSystem set.
  void Run(std::string_view steps) {
    system->Run(Tutorial(steps), MakeShared<TutorialDependencies>());
  }
  /// A scrim of its own, made as the game makes it.
  static Ref<ScrimSystem> MakeScrim() {
    AddContent(R"([{"template": "TestScrimCamera", "components": {"Camera": {}}},
                 {"template": "TestScrimCanvas", "components": {"Canvas": {}, "ScrimCanvas": {"_canvas": "."}}},
                 {"template": "TestScrimSystem", "components": {"ScrimSystem": {
                    "_scrimCanvasPrefab": "@TestScrimCanvas", "_scrimCameraPrefab": "@TestScrimCamera"}}}])");
    const Ref<ScrimSystem> scrim = Spawn("TestScrimSystem")->GetComponent<ScrimSystem>();
    scrim->CreateScrim();
    return scrim;
  }
  static bool TutorialLocksInput() {
    return std::ranges::count(InputManager::Instance()->LockedContexts,
                              InputManagerLockContext::Tutorial) > 0;
  }

  Ref<TutorialSystem> system;
  int completed = 0, aborted = 0;
};

TEST_F(TutorialSystemTest, StepsRunInOrderEachActionAfterTheLast) {
  // Run in order, the waits add up to 1.5 seconds, which falls between the checks at 1.2 and 1.7.
  // Steps that overlapped would be done after one second and fail the first check.
  Run(R"([{"setupActions": [{"type": "ConsoleLogTutorialActionData"},
                             {"type": "WaitForSecondsTutorialActionData", "seconds": 1}]},
          {"setupActions": [{"type": "WaitForSecondsTutorialActionData", "seconds": 0.5}]}])");
  EXPECT_TRUE(system->HasActiveTutorial());
  StepSeconds(1.2);
  EXPECT_EQ(completed, 0) << "the second step waits its own half second";
  StepSeconds(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(system->HasActiveTutorial());
  EXPECT_EQ(aborted, 0);
}

TEST_F(TutorialSystemTest, ATutorialDoneInsideItsStartIsReportedComplete) {
  // No frame is stepped after Run, so completion has to be reported before Run returns. The cases
  // are a tutorial with no steps, an empty step followed by one that only logs, and a single
  // highlight action.
  for (const char* steps :
       {"[]",
        R"([{"setupActions": []}, {"setupActions": [{"type": "ConsoleLogTutorialActionData"}]}])",
        R"([{"setupActions": [{"type": "HighlightDecorationTutorialActionData"}]}])"}) {
    completed = 0;
    Run(steps);
    EXPECT_EQ(completed, 1) << steps;
    EXPECT_FALSE(system->HasActiveTutorial()) << steps;
  }
}

TEST_F(TutorialSystemTest, ThePressOfTheDialogsButtonEndsItsStep) {
  Run(R"([{"setupActions": [{"type": "ShowDialogScreenTutorialActionData", "dialogText": "Hello"}],
           "requirement": {"type": "PressButtonToContinueTutorialRequirementData"}}])");
  Step(3);
  const Ref<TutorialDialogScreen> dialog = FindComponent<TutorialDialogScreen>();
  ASSERT_TRUE(dialog);
  // The requirement's data names no button, so the default applies: "Other" is ignored, and
  // "Continue" is accepted below.
  dialog->OnButtonPressed("Other");
  StepSeconds(0.5);
  EXPECT_EQ(completed, 0) << "another button is not the one asked for";
  dialog->OnButtonPressed("Continue");
  // This leaves room for the dialog's 0.2 second exit state, after which the dialog is gone as
  // well.
  StepSeconds(0.5);
  EXPECT_EQ(completed, 1) << "the dialog's exit ends the step";
  EXPECT_FALSE(FindComponent<TutorialDialogScreen>());
}

TEST_F(TutorialSystemTest, ALimitedLiftTakesTheFirstElementsByTheirPlace) {
  const Ref<ScrimSystem> scrim = MakeScrim();
  std::vector<Ref<SceneObject>> elements;
  // The places are out of spawn order on purpose, so taking elements in the order they were made
  // would give a wrong answer.
  for (const float x : {10.f, 30.f, 20.f}) {
    elements.push_back(Spawn("TestTagged"));
    elements.back()->transform->SetPosition({x, 0, 0});
  }
  // An element counts as lifted while a ScrimCanvas is among its parents. The results are in spawn
  // order, that is for x = 10, 30 and 20.
  const auto lifted = [&] {
    std::vector<bool> result;
    for (const auto& element : elements)
      result.push_back(bool(element->transform->GetComponentInParent<ScrimCanvas>()));
    return result;
  };
  // With a limit of two, searching from the end takes x = 10 and 20, and searching from the start
  // takes x = 30 and 20. Larger x therefore comes first in the search order.
  for (const auto& [fromEnd, expected] : {std::pair{true, std::vector<bool>{true, false, true}},
                                          std::pair{false, std::vector<bool>{false, true, true}}}) {
    // Puts back what the previous round lifted, which would otherwise still be counted in this
    // one.
    scrim->RemoveAllObjectsFromScrim();
    auto dependencies = MakeShared<TutorialDependencies>();
    dependencies->scrimSystem = scrim;
    // A bool is formatted as true or false, which is also valid JSON, so fromEnd can go straight
    // into the text.
    system->Run(Tutorial(fmt::format(
                    R"([{{"setupActions": [{{"type": "ScrimUIElementWithLimitsTutorialActionData",
                         "uiElementTag": "TestTag", "addArrow": false, "scrimElementsLimit": 2,
                         "searchFromEnd": {}}}]}}])",
                    fromEnd)),
                dependencies);
    Step(5);
    EXPECT_EQ(lifted(), expected) << "searching from the end: " << fromEnd;
  }
}

TEST_F(TutorialSystemTest, ALiftedControlIsToldWhileItIsAboveTheScrim) {
  const Ref<ScrimSystem> scrim = MakeScrim();
  const Ref<SceneObject> element = Spawn("TestTagged");
  const Ref<LiftWatcher> watcher = element->AddComponent<LiftWatcher>();
  auto dependencies = MakeShared<TutorialDependencies>();
  dependencies->scrimSystem = scrim;
  // No press is ever sent, so the requirement keeps the tutorial waiting while the watcher is
  // checked.
  system->Run(Tutorial(R"([{"setupActions": [{"type": "ScrimUIElementTutorialActionData",
                             "uiElementTag": "TestTag", "addArrow": false}],
                            "requirement": {"type": "PressToContinueTutorialRequirementData"}}])"),
              dependencies);
  Step(3);
  EXPECT_FALSE(watcher->active());
  // Clearing the scrim is what turns the watcher active again, with the tutorial still waiting.
  scrim->RemoveAllObjectsFromScrim();
  EXPECT_TRUE(watcher->active());
}

TEST_F(TutorialSystemTest, AnAbortFromAnyCauseGivesTheInputBack) {
  // Placed first among the setup actions, this takes both the Tutorial input lock and the back
  // button lock, so there is something to give back when the run stops.
  const char* lockAll =
      R"({"type": "InputSwitchTutorialActionData", "enableEngineUIInput": false,
          "enableBraskInput": false, "enableAndroidBackButton": false})";
  // An action with no controller among the templates.
  ExpectError("no controller for the action ScrimTilesByTypeTutorialActionData");
  Run(fmt::format(R"([{{"setupActions": [{}, {{"type": "ScrimTilesByTypeTutorialActionData"}}]}}])",
                  lockAll));
  // The abort is counted before any frame is stepped, so it happens inside Run; the locks are
  // checked one frame later. The count is never reset, so the three causes bring it to 1, 2 and 3.
  EXPECT_EQ(aborted, 1);
  Step();
  EXPECT_FALSE(TutorialLocksInput());
  EXPECT_EQ(int(InputManager::Instance()->androidBackButtonLock), 0);

  // A requirement with no controller among the templates.
  ExpectError("no controller for the requirement SwipeTilesTutorialRequirementData");
  // Here the setup action succeeds and the failure comes from the requirement.
  Run(fmt::format(
      R"([{{"setupActions": [{}], "requirement": {{"type": "SwipeTilesTutorialRequirementData"}}}}])",
      lockAll));
  EXPECT_EQ(aborted, 2);
  Step();
  EXPECT_FALSE(TutorialLocksInput());
  EXPECT_EQ(completed, 0) << "a tutorial that stops is not reported done";

  // The tutorial's object taken from outside, as by a scene change.
  Run(fmt::format(
      R"([{{"setupActions": [{}], "requirement": {{"type": "PressToContinueTutorialRequirementData"}}}}])",
      lockAll));
  // Makes sure the locks are really held at this point, since the checks after the abort would
  // also pass if nothing had been locked.
  ASSERT_TRUE(TutorialLocksInput());
  ASSERT_NE(int(InputManager::Instance()->androidBackButtonLock), 0);
  // Destroys the running tutorial's own object without telling the system, which has to count the
  // abort and release both locks within the next frame.
  Destroy(FindComponent<GenericTutorialController>()->sceneObject);
  Step();
  EXPECT_EQ(aborted, 3);
  EXPECT_FALSE(TutorialLocksInput());
  EXPECT_EQ(int(InputManager::Instance()->androidBackButtonLock), 0) << "the back key works again";
  EXPECT_FALSE(system->HasActiveTutorial());
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace quillmoor
