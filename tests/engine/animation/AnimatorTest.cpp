/*
 * Tests the animator by building a small rig from JSON, stepping frames and reading back the pose,
 * the state names and the notes. The fixture puts each test's animator JSON into a template with a
 * Body child and a Hat sprite below it. Animation events and state behaviours write to one shared
 * list of notes, so their order can be compared. A step is a sixtieth of a second unless a test
 * gives its length, and the rig rests at scale 2 and position (1, 1), which the expected numbers
 * build on.
 */
#include "engine/animation/Animator.h"

#include "Recorder.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AfterEachTest.h"
#include "support/EngineTest.h"

namespace engine {

ENGINE_DESCRIBE(Recorder) {
  ENGINE_FIELDS(amount, label);
  ENGINE_METHODS(Note);
}

// The notes are static and would otherwise carry over into the next test.
const AfterEachTest kForgetTheNotes([] { Recorder::notes.clear(); });

class StateRecorder : public StateMachineBehaviour {
  ENGINE_TYPE(StateRecorder, StateMachineBehaviour)

 public:
  void OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state, int) override {
    Recorder::notes.push_back("enter " + state.name);
  }
  void OnStateExit(Ref<Animator>, const AnimatorStateInfo& state, int) override {
    Recorder::notes.push_back("exit " + state.name);
  }
};
ENGINE_DESCRIBE(StateRecorder) {}

namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
 protected:
  // Doubled braces are fmt's escape for single ones; the lone pair takes the animator's JSON.
  void Build(std::string_view json) {
    AddContent(fmt::format(R"({{"template": "Rig", "scale": 2, "position": [1, 1],
      "components": {{"Recorder": {{}}, "Animator": {}}},
      "children": {{"Body": {{"children": {{"Hat": {{"components": {{"SpriteRenderer": {{}}}}}}}}}}}}}})",
                           json));
    animator = Spawn("Rig")->GetComponent<Animator>();
  }
  std::string State(int layer = 0) const { return animator->GetCurrentStateInfo(layer).name; }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, DrivesEveryKindOfPropertyAndReturnsNumbersToRest) {
  // The key "?Tail:x" names a child the rig lacks, and unlike the plain "Tail:x" of the last test
  // it comes with no expected error.
  Build(R"({"states": {"Move": {
    "grow": [[0, 1], [1, 3]], "offset.y": [[0, 0], [1, 4]], "Body:rotation": [[0, 0], [1, 90]],
    "Hat:color": [[0, "#000"], [1, "#fff"]], "Body/Hat:active": [[0, true], [0.4, false]],
    "Recorder.amount": 7, "label": [[0, "early"], [0.3, "late"]], "?Tail:x": 1}, "Rest": {}}})");
  const auto hat = animator->GetComponentInChildren<SpriteRenderer>();
  // Half a second is the middle of the curves: "grow" gives 2, times the rig's scale of 2, and
  // "offset.y" gives 2, added to its y of 1. The steps at 0.3 and 0.4 are already past.
  Step(30);
  EXPECT_NEAR(animator->transform->LocalScale().y, 4, 1e-3);
  EXPECT_NEAR(animator->transform->LocalPosition().y, 3, 1e-3);
  EXPECT_NEAR(animator->transform->Child(0)->LocalEulerAngles().z, 45, 1e-2);
  EXPECT_NEAR(hat->color.g, 0.5, 1e-3);
  EXPECT_FALSE(hat->sceneObject->ActiveSelf());
  EXPECT_EQ(animator->GetComponent<Recorder>()->amount, 7);
  EXPECT_EQ(animator->GetComponent<Recorder>()->label, "late");

  // No condition mentions this trigger: one named after a state leads to that state. Rest drives
  // nothing, so what Move drove goes back to the rig's own values.
  animator->SetTrigger("Rest");
  Step();
  EXPECT_EQ(animator->transform->LocalScale(), Vec3(2));
  EXPECT_EQ(animator->transform->LocalPosition(), Vec3(1, 1, 0));
  EXPECT_TRUE(hat->sceneObject->ActiveSelf());
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventAcrossStatesAndLoops) {
  Build(R"({"states": {
    "A": {"length": 0.03, "events": [[0, "Note", "a0"], ["end", "Note", "a1"]], "next": "B",
          "behaviours": [{"type": "StateRecorder"}]},
    "B": {"length": 0.03, "loop": true, "events": [[0.02, "Note", "b"]]}}})");
  // A takes 0.03 of the 0.1 seconds and leaves 0.07 for B. Its event falls at 0.02 and, one loop
  // later, at 0.05; the next, at 0.08, is beyond the frame.
  FrameLoop::Step(0.1);
  EXPECT_THAT(Recorder::notes, ElementsAre("enter A", "a0", "a1", "exit A", "b", "b"));
}

TEST_F(AnimatorTest, FollowsConditionsOnEachLayer) {
  Build(R"({"states": {
      "Shut": {"when": "!Open"}, "Opening": {"when": "Open", "length": 0.1, "next": "Opened"},
      "Opened": {"to": {"Broken": "Hit & Hits >= 2"}}, "Broken": {}},
    "layers": {"Face": {"states": {"Calm": {}, "Hit": {"length": 0.1, "next": "Calm"}}}}})");
  animator->SetBool("Open", true);
  Step(30);
  EXPECT_EQ(State(), "Opened");
  // Writing a float leaves the bool of that name alone; were Open false now, the animator would go
  // to Shut.
  animator->SetFloat("Open", 0);
  // The Face layer takes the trigger for its state Hit, while the base layer stays because Hits is
  // still 0. The trigger does not wait for Hits to rise, so it must be set again below.
  animator->SetTrigger("Hit");
  Step();
  EXPECT_EQ(State(), "Opened");
  EXPECT_TRUE(animator->GetCurrentStateInfo(1).IsName("Face.Hit"));
  animator->SetInteger("Hits", 2);
  Step();
  EXPECT_EQ(State(), "Opened") << "the trigger was used up";
  animator->SetTrigger("Hit");
  Step();
  EXPECT_EQ(State(), "Broken");
  animator->SetBool("Open", false);
  Step();
  EXPECT_EQ(State(), "Shut");
}

TEST_F(AnimatorTest, CrossFadesAndLeavesAFinishedPoseToTheGame) {
  Build(R"({"states": {"Left": {"x": -2}, "Right": {"x": 2, "length": 0.5}}})");
  Step();
  animator->CrossFadeInFixedTime("Right", 1);
  // Three quarters of the fade from -2 to 2 gives -2 + 4 * 0.75 = 1.
  Step(45);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(animator->transform->LocalPosition().x, 1, 1e-3);
  // This ends the fade, and Right's half second is over too, so the position set next is not
  // overwritten.
  Step(15);
  animator->transform->SetLocalPosition(kZero);
  Step(30);
  EXPECT_EQ(animator->transform->LocalPosition(), kZero);
  // Right has run for 90 frames, or 1.5 seconds, which is three times its length.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 3, 1e-3);
}

// A state played through rests: its time goes on, the game may move what it posed, and a trigger or
// another state wakes it for as long as that plays.
TEST_F(AnimatorTest, AStatePlayedThroughRestsUntilATriggerOrAPlayWakesIt) {
  Build(R"({"states": {"Grow": {"x": [[0, 0], [0.5, 2]], "to": {"Shrink": "Go"}},
                       "Shrink": {"x": [[0, 2], [0.5, 0]]}}})");
  Step(60);
  EXPECT_NEAR(animator->transform->LocalPosition().x, 2, 1e-3);
  animator->transform->SetLocalPosition({5, 0, 0});
  Step(30);
  EXPECT_EQ(animator->transform->LocalPosition().x, 5);
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 3, 1e-3);

  animator->SetTrigger("Go");
  // A quarter of a second is half of Shrink, so x is near 1. It moves about 0.067 a frame, and the
  // tolerance of 0.1 leaves room for one frame.
  Step(15);
  EXPECT_EQ(State(), "Shrink");
  EXPECT_NEAR(animator->transform->LocalPosition().x, 1, 0.1);
  Step(30);
  EXPECT_NEAR(animator->transform->LocalPosition().x, 0, 1e-3);

  animator->Play("Grow");
  Step(15);
  EXPECT_NEAR(animator->transform->LocalPosition().x, 1, 0.1);
  Step(30);
  EXPECT_NEAR(animator->transform->LocalPosition().x, 2, 1e-3);
}

// A resting animator that nothing reads only notes each frame's time, and adds it when it is read:
// it must come to the very time of one read, and so stepped, every frame, through frames of other
// lengths and another speed.
TEST_F(AnimatorTest, AStateAtRestKeepsTheTimeOfEveryFrameUntilItIsRead) {
  Build(R"({"states": {"Grow": {"x": [[0, 0], [0.5, 2]], "to": {"Shrink": "Go"}},
                       "Shrink": {"x": [[0, 2], [0.5, 0]]}}})");
  // Both rigs come from one template and get the same frames and speeds; just this one is read on
  // each frame.
  const Ref<Animator> watched = Spawn("Rig")->GetComponent<Animator>();
  Step(40);
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 20) Time::SetScale(0.37f);
    if (frame == 50) animator->speed = watched->speed = 2.3f;
    if (frame == 70) Time::SetScale(1.f);
    Step();
    watched->GetCurrentStateInfo();
  }
  const float time = watched->GetCurrentStateInfo().normalizedTime;
  // Counted in frames of normal speed, 30 to a length: 60 before the slowdown, 30 at 0.37, 20 at
  // 0.37 * 2.3 and 20 at 2.3 make about 134.1, or 4.47 lengths.
  EXPECT_NEAR(time, (40 + 20 + 30 * 0.37f + 20 * 0.37f * 2.3f + 20 * 2.3f) / 30, 0.01);
  // Exact equality, so time added up later must round just as time added frame by frame.
  EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, time);

  animator->speed = 1;
  Step(30);
  animator->SetTrigger("Go");
  Step(15);
  EXPECT_EQ(State(), "Shrink");
  EXPECT_NEAR(animator->transform->LocalPosition().x, 1, 0.1);
}

TEST_F(AnimatorTest, AStateAddsToASharedClipAndReactivationStartsAfresh) {
  AddContent(R"({"asset": "Slide", "type": "AnimationClip", "x": [[0, 0], [1, 6]]})");
  Build(
      R"({"states": {"Idle": {}, "Go": {"clip": "Slide", "events": [["end", "Note", "done"]]}}})");
  animator->Play("Go");
  // One frame short of the clip's second, so the "end" event has not fired yet; the next five
  // frames pass it.
  Step(59);
  EXPECT_THAT(Recorder::notes, ElementsAre());
  Step(5);
  EXPECT_THAT(Recorder::notes, ElementsAre("done"));
  EXPECT_EQ(animator->transform->LocalPosition().x, 6);
  animator->sceneObject->SetActive(false);
  animator->sceneObject->SetActive(true);
  // Reactivation drops the played state and begins again in Idle, which drives nothing, so x
  // returns to the rig's 1.
  Step();
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(animator->transform->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, NamesAMissingChildAndPlaysTheRest) {
  // Without the question mark the missing child must be reported, yet the other curve of the same
  // clip still plays.
  ExpectError("Tail:x");
  Build(R"({"clip": {"Tail:x": 1, "y": 5}})");
  Step();
  EXPECT_EQ(animator->transform->LocalPosition().y, 5);
}

}  // namespace
}  // namespace engine
