/*
 * Exercises trigger registration and padding bookkeeping in PoiManager, bubble creation in
 * PoiBuilder, and the hide, show and outro rules of a bubble. The fixture registers its templates
 * as JSON and spawns one setup, so paddings requested through the manager are read back from the
 * builder it is wired to. The tests of a single bubble spawn TestBubble themselves and watch it
 * through the actions it emits.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/poi/PoiBubbleAutomatic.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class PoiTest : public EngineTest {
 protected:
  PoiTest() {
    // References are paths relative to the object that holds the component, so "../Builder" is a
    // sibling. Renaming a child here means changing both these paths and the Find calls below.
    AddContent(R"([
      {"template": "TestPoiScope", "components": {"RectTransform": {}}},
      {"template": "TestPoiSetup", "children": {
        "Scope": {"base": "TestPoiScope"},
        "Builder": {"components": {"PoiBuilder": {"_viewScope": "../Scope"}}},
        "Manager": {"components": {"PoiManager": {"_poiBuilder": "../Builder"}}}}},
      {"template": "TestBubble", "components": {"RectTransform": {}, "PoiBubbleStatic": {
        "_animator": ".", "_poiSelectDelay": 0.25},
        "Animator": {"states": {"Idle": {"length": 1.5, "loop": true}, "Shown": {"length": 0.8}}}}}])");
    const auto setup = Spawn("TestPoiSetup");
    builder = setup->transform->Find("Builder")->GetComponent<PoiBuilder>();
    manager = setup->transform->Find("Manager")->GetComponent<PoiManager>();
  }

  static Ref<PoiTrigger> Trigger(std::string id) {
    const auto trigger = Make<PoiTrigger>();
    trigger->eventId = std::move(id);
    return trigger;
  }

  Ref<PoiBuilder> builder;
  Ref<PoiManager> manager;
};

TEST_F(PoiTest, TheFirstTriggerOfAnIdStaysAndEmptyIdsAreIgnored) {
  const auto first = Trigger("MK_Door"), second = Trigger("MK_Door");
  manager->RegisterTrigger("MK_Door", first);
  manager->RegisterTrigger("MK_Door", second);
  manager->RegisterTrigger("", second);
  EXPECT_EQ(manager->GetTrigger("MK_Door"), first);
  manager->RemoveTrigger("MK_Door");
  EXPECT_EQ(manager->GetTrigger("MK_Door"), nullptr);
  // Puts an entry back so that Reset has something to clear; otherwise the last check would pass
  // on a slot that is already empty.
  manager->RegisterTrigger("MK_Door", second);
  manager->Reset();
  EXPECT_EQ(manager->GetTrigger("MK_Door"), nullptr);
}

TEST_F(PoiTest, ThePaddingInForceIsTheLargestStillAskedFor) {
  // A width set directly on the builder is no request: the first step expects 100, not 140, and
  // the last expects 0, not 40.
  builder->SetLeftPaddingInPixelsToWidth(40);
  struct Step {
    bool add;
    float amount, expected;
  };
  // 199.2 and 199.7 both count as 200; 123 was never asked for.
  const Step steps[] = {{true, 100, 100},     {true, 200, 200},  {true, 199.2f, 200},
                        {false, 199.7f, 200}, {false, 200, 100}, {false, 123, 100},
                        {false, 100, 0}};
  // The steps share one running state. After three additions 200 is held twice; removing 199.7
  // takes one of them, removing 200 takes the other, and 100 is left in force.
  for (const auto& [add, amount, expected] : steps) {
    add ? manager->AddLeftPaddingInPixels(amount) : manager->RemoveLeftPaddingInPixels(amount);
    EXPECT_EQ(builder->GetLeftPaddingInPixels(), expected)
        << (add ? "adding " : "removing ") << amount;
  }
  // Amounts round up, not to the nearest pixel, which would give 30.
  manager->AddRightPaddingInPixels(30.2f);
  EXPECT_EQ(builder->GetRightPaddingInPixels(), 31);
}

TEST_F(PoiTest, TheBuilderAnswersEachKindOfBubble) {
  // The two failures differ: without a trigger the shared null-object bubble comes back, while a
  // trigger whose type has no template gives a plain null.
  EXPECT_EQ(builder->CreatePoi(PoiType::StarCost, nullptr), PoiBuilder::NULL_POI_BUBBLE());
  EXPECT_EQ(builder->CreatePoi(PoiType::StarCost, Trigger("A")), nullptr);  // No template.

  const auto automatic = builder->CreatePoi(PoiType::Automatic, Trigger("A"));
  std::vector<std::string> actions;
  automatic->OnPoiBubbleAction.Add(nullptr, [&](std::string action) { actions.push_back(action); });
  bool transitioned = false;
  automatic->ExecuteCinematicTransitionAnimation([&] { transitioned = true; });
  EXPECT_FALSE(transitioned);  // Not active yet.
  automatic->SetActiveState(true);
  // The transition is asked for twice but the final list holds a single Select, so the refused
  // call must leave no action behind.
  automatic->ExecuteCinematicTransitionAnimation([&] { transitioned = true; });
  automatic->ExecuteUIOutro();
  EXPECT_TRUE(transitioned);
  EXPECT_EQ(actions, (std::vector<std::string>{"Select", "Exit"}));
  EXPECT_TRUE(PoiTypeHelper::IsFreeOfCharge(PoiType::Redeco));
  EXPECT_FALSE(PoiTypeHelper::IsFreeOfCharge(PoiType::LookExamine));
}

TEST_F(PoiTest, ABubbleInItsOutroCannotHideAndAHiddenOneDropsTaps) {
  const auto bubble = Spawn("TestBubble")->GetComponent<PoiBubble>();
  std::vector<std::string> actions;
  bubble->OnPoiBubbleAction.Add(nullptr, [&](std::string action) { actions.push_back(action); });
  bubble->Hide();
  // Dropped because the bubble is hidden, which is why "Select" is absent from the final list.
  bubble->ExecutePoiBubbleAction("Select");
  bubble->Show();
  bubble->ExecuteUIOutro();
  // Has no effect during the outro, so the "Exit" that follows still finds a visible bubble and
  // gets through.
  bubble->Hide();
  EXPECT_FALSE(bubble->isHidden());
  bubble->ExecutePoiBubbleAction("Exit");
  // Ends the outro state; from here on Hide works again.
  bubble->SwitchToStandardUI();
  bubble->Hide();
  EXPECT_TRUE(bubble->isHidden());
  EXPECT_EQ(actions, std::vector<std::string>{"Exit"});
  // Comes from _poiSelectDelay in the template, not from the length of a clip.
  EXPECT_EQ(bubble->GetTransitionOutroDuration(), 0.25f);
}

TEST_F(PoiTest, TheShowAnimationLastsAsLongAsItsClip) {
  const auto bubble = Spawn("TestBubble")->GetComponent<PoiBubble>();
  // The animator gets one step before its clip is measured. Idle lasts 1.5 and Shown 0.8, so the
  // value tells which of them was read.
  Step();
  EXPECT_FLOAT_EQ(bubble->GetShowAnimationLenghtDuration(), 1.5f);  // Not a count of clips.
}

}  // namespace
}  // namespace quillmoor
