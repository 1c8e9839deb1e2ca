/*
 * Plays short animations and records what reaches the listeners around them. In the first test,
 * clip events, state behaviours and an observer all write to one list, so the order between these
 * sources is checked as well. In the second, an action on one object's looping state triggers a
 * state on another object, and the times of arrival are kept.
 */
#include "engine/animation/Animator.h"
#include "game/presentation/animators/AnimationListenerController.h"
#include "game/presentation/animators/AnimatorObserver.h"
#include "game/presentation/animators/AnimatorStateListener.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;

using AnimatorHelpersTest = EngineTest;

TEST_F(AnimatorHelpersTest, ClipsAndStatesReachTheirListeners) {
  AddContent(R"({"template": "Fox", "components": {
    "AnimationListenerController": {}, "AnimatorStateListener": {},
    "AnimatorObserver": {"animator": ".", "states": ["Base Layer.Idle"]},
    "Animator": {"states": {"Idle": {"length": 1, "loop": true},
      "Cheer": {"length": 0.5, "next": "Idle", "events": [[0.2, "ReportAnimationEvent", "Clap"]],
        "behaviours": [{"type": "AnimatorStateWatcher"}, {"type": "AnimatorEventPosterStateBehavior",
          "_executionState": ["OnEnter", "OnExit"], "_animationEvents": ["Lock", "Unheard"]}]}}}}})");
  const Ref<SceneObject> fox = Spawn("Fox");
  std::vector<std::string> heard;
  // Only two names get a listener. The state also posts "Unheard", which must pass without effect.
  for (const char* name : {"Lock", "Clap"}) {
    fox->GetComponent<AnimationListenerController>()
        ->GetOrCreateAnimationListener(name)
        ->onAnimationCallback.AddOwnerless([&heard, name] { heard.push_back(name); });
  }
  fox->GetComponent<AnimatorObserver>()->OnStateChange.AddOwnerless(
      [&](std::string state) { heard.push_back(state); });

  const auto states = fox->GetComponent<AnimatorStateListener>();
  int updates = 0;
  // Declared before it is assigned because the lambda refers to the variable itself in order to
  // remove it. The removal happens while the action is running.
  AnimatorStateListener::Callback once;
  once = {fox, [&] {
            ++updates;
            states->RemoveUpdateAction("Cheer", once);
          }};
  states->AddUpdateAction("Cheer", once);

  Step(2);
  fox->GetComponent<Animator>()->SetTrigger("Cheer");
  StepSeconds(1);
  // Idle is reported first, then Cheer posts "Lock" on entering, "Clap" at 0.2 s and "Lock" on
  // leaving at 0.5 s, and Idle is reported again.
  EXPECT_THAT(heard, ElementsAre("Base Layer.Idle", "Lock", "Clap", "Lock", "Base Layer.Idle"));
  EXPECT_EQ(updates, 1);
}

TEST_F(AnimatorHelpersTest, ADirectorActionSetsOffAnotherObjectOnEachLoop) {
  AddContent(
      R"([{"template": "Clock", "components": {"Animator": {"states": {"Swing": {"length": 1, "loop": true,
      "behaviours": [{"type": "DirectorAction", "onEvent": "OnNormalizedTime", "delay": 0.5, "loopable": true,
                      "action": "SendAnimatorParameter", "receiverName": "Bell", "actionName": "Ring"}]}}}}},
    {"template": "Bell", "components": {"AnimatorStateListener": {}, "Animator": {"states": {"Still": {"length": 1},
      "Ring": {"length": 0.1, "next": "Still", "behaviours": [{"type": "AnimatorStateWatcher"}]}}}}}])");
  const Ref<SceneObject> bell = Spawn("Bell");
  // The action finds its receiver by name, so the object must be called exactly what
  // "receiverName" says.
  bell->SetName("Bell");
  std::vector<int> tenths;
  // Adding 0.1 before rounding down absorbs small errors in the time: 0.5 s becomes 5.1 and is
  // kept as 5. A one-second loop that fires at its half gives 5, 15 and 25 in three seconds. Ring
  // lasts 0.1 s and returns to Still, so each loop can enter it again.
  bell->GetComponent<AnimatorStateListener>()->AddEnterAction(
      "Ring", {bell, [&] { tenths.push_back(FloorToInt(Time::Now() * 10 + 0.1f)); }});
  Spawn("Clock");
  StepSeconds(3);
  EXPECT_THAT(tenths, ElementsAre(5, 15, 25));
}

}  // namespace
}  // namespace quillmoor
