#include "apps/shared/Onlooker.h"
#include "apps/shared/Progress.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// Re-decoration taught once the brush stands in the mill and the room is at rest.
class RedecoTutorialTest : public TutorialsTest {
 protected:
  static Ref<RedecoManager> Redeco() { return FindComponent<RedecoManager>(); }
  static RedecoStateType State() { return Redeco()->GetCurrentState()->redecoStateType(); }
  static bool BrushLifted() {
    const auto brush = apps::Onlooker::Find("RedecoButton");
    const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
    return !brush.empty() && canvas && brush.front()->transform->IsChildOf(canvas->transform);
  }
};

TEST_F(RedecoTutorialTest, TheBrushIsShownOnceItStandsAndTheStepIsToldOnce) {
  ReachTheVillage();
  apps::LightTheMillsHearth();
  WaitForTutorialText("tutorial_redeco");
  Player().WaitUntil("the brush above the scrim", BrushLifted);
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_FALSE(BrushLifted());
  EXPECT_TRUE(Saved()->HasExecutedTrigger("", Type::RedecoActivated));
  Player().WaitUntil("the step told", [] { return !ToldOf({"redeco_tutorial_shown"}).empty(); });
  EXPECT_THAT(ToldSteps(), testing::Contains("redeco_tutorial_shown 1 redeco"));
  // The brush works as ever once the owl has spoken, and a second showing tells nothing.
  Player().Tap("RedecoButton");
  Player().WaitUntil("re-decoration", [] { return State() == RedecoStateType::RedecoMode; });
  EXPECT_EQ(ToldOf({"redeco_tutorial_shown"}).size(), 1u);
}

// A player already choosing new looks when the brush becomes known is left to finish: the owl
// speaks only once the room is at rest again.
TEST_F(RedecoTutorialTest, APlayerReDecoratingFinishesBeforeTheOwlSpeaks) {
  ReachTheVillage();
  Saved()->MarkTriggerExecuted("", Type::RedecoActivated);
  apps::LightTheMillsHearth();
  Player().Tap("RedecoButton");
  Player().WaitUntil("re-decoration", [] { return State() == RedecoStateType::RedecoMode; });
  Saved()->ResetExecutedTutorial("", Type::RedecoActivated);
  Loader()->LoadTutorial("", Type::RedecoActivated);
  Game().StepSeconds(2);
  ASSERT_TRUE(Loader()->isRunningTutorial());
  EXPECT_FALSE(apps::Onlooker::Reads(Localized("tutorial_redeco")));
  EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim());
  Redeco()->RedecoExitButtonPress();
  WaitForTutorialText("tutorial_redeco");
  EXPECT_EQ(State(), RedecoStateType::RedecoIdle);
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
}

}  // namespace
}  // namespace quillmoor
