/*
 * Plays timelines through a director and checks what scale, alpha and time machine tracks do as
 * time passes. Each test passes a JSON list of tracks to Play, which splices it into a template
 * beside a box, spawns it and starts the director. Play has to come first, because it fills root,
 * director and box. The tests then step the clock and read the box's scale or alpha, or the
 * director's own time.
 */
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/graphics/Image.h"
#include "game/meta/cinematics/tracks/TimeMachineTrack.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// Answers the time machine from a switch the test flips.
class SwitchEvaluator : public Component, public ITimeMachineEvaluator {
  ENGINE_TYPE(SwitchEvaluator, Component)

 public:
  bool ShouldTimeMachineJump() override { return jump; }
  bool jump = true;
};
ENGINE_DESCRIBE(SwitchEvaluator) { ENGINE_FIELDS(jump); }

namespace {

class PresentationTracksTest : public EngineTest {
 protected:
  /// A director with these tracks, beside an object "Box" with an image.
  void Play(std::string_view tracks) {
    // The alpha 80 is hexadecimal, 128 of 255 or about 0.502, which is the 0.5 that the alpha test
    // expects outside its clip.
    AddContent(R"({"template": "Presented", "children": {
      "Box": {"anchor": "stretch", "components": {"Image": {"color": "#FFFFFF80"}, "SwitchEvaluator": {}}},
      "Scene": {"components": {"PlayableDirector": {"tracks": )" +
               std::string(tracks) + "}}}}}");
    root = Spawn("Presented");
    director = root->GetComponentInChildren<PlayableDirector>();
    box = root->GetComponentInChildren<Image>();
    director->Play();
  }

  Ref<SceneObject> root;
  Ref<PlayableDirector> director;
  Ref<Image> box;
};

TEST_F(PresentationTracksTest, ScalesBlendByWeightAndHoldOutsideTheirClips) {
  Play(R"([{"type": "TransformScaleTrack", "bind": "Box", "clips": [
    {"at": 0, "for": 1, "easeType": "Linear", "startScale": 0, "endScale": 2},
    {"at": 0.5, "for": 1, "easeType": "Linear", "startScale": 4, "endScale": 4}]}])");
  // Only the first clip runs at 0.25 s, and a linear rise from 0 to 2 gives 0.5 there. By 2.25 s
  // both clips are over, the later one having ended at 1.5 s with 4.
  StepSeconds(0.25);
  EXPECT_NEAR(box->transform->LocalScale().x, 0.5f, 0.05f);
  StepSeconds(2);
  EXPECT_NEAR(box->transform->LocalScale().x, 4.f, 1e-4) << "the last value stays after the end";
}

TEST_F(PresentationTracksTest, AlphaFollowsItsClipsAndTheGraphicGetsItsColourBack) {
  // The second track lasts until 2 s, so the reading at 1.25 s, after the alpha clip has ended at
  // 1 s, is taken while the timeline still plays.
  Play(R"([{"type": "UIAlphaTrack", "bind": "Box", "clips": [{"at": 0.5, "for": 0.5, "alpha": 0}]},
           {"type": "TrackAsset", "clips": [{"at": 1.5, "for": 0.5}]}])");
  StepSeconds(0.25);
  EXPECT_NEAR(box->color.a, 0.5f, 0.01f) << "its own alpha before the clip";
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(box->color.a, 0.f);
  StepSeconds(0.5);
  EXPECT_NEAR(box->color.a, 0.5f, 0.01f);
  director->SetTimeline(nullptr);
  EXPECT_NEAR(box->color.a, 0.5f, 0.01f);
}

TEST_F(PresentationTracksTest, ATimeMachineLoopsWhileItsEvaluatorSaysSo) {
  // Two markers share the label "Loop" at the same time, so a repeated label must not disturb the
  // jump.
  Play(R"([{"type": "TimeMachineTrack", "clips": [
    {"at": 0.2, "for": 0.1, "action": "Marker", "markerLabel": "Loop"},
    {"at": 0.2, "for": 0.1, "action": "Marker", "markerLabel": "Loop"},
    {"at": 1, "for": 0.1, "action": "JumpToMarker", "markerToJumpTo": "Loop", "condition": "Evaluate",
     "evaluator": "Box"},
    {"at": 1.5, "for": 0.1, "action": "JumpToMarker", "markerToJumpTo": "Nowhere"}]},
    {"type": "TrackAsset", "clips": [{"at": 0, "for": 3}]}])");
  // The play runs to 1 s and then repeats the 0.8 s from the marker at 0.2, so 2.5 s of steps end
  // near 0.9.
  StepSeconds(2.5);
  EXPECT_LT(director->Time(), 1.2) << "back at the marker each time it reaches the jump";
  root->GetComponentInChildren<SwitchEvaluator>()->jump = false;
  // The expected error is announced before the steps that reach the jump to "Nowhere".
  ExpectError("unknown marker \"Nowhere\"");
  // From about 0.9 another 1.2 s leads to about 2.1, past the jumps at 1 and 1.5.
  StepSeconds(1.2);
  EXPECT_GT(director->Time(), 1.6) << "runs on past both jumps";
}

TEST_F(PresentationTracksTest, AJumpThatAlwaysHoldsLoopsAndOneThatNeverHoldsIsPassedOver) {
  Play(R"([{"type": "TimeMachineTrack", "clips": [
    {"at": 0.5, "for": 0.1, "action": "JumpToTime", "timeToJumpTo": 2, "condition": "Never"},
    {"at": 1, "for": 0.1, "action": "JumpToTime", "timeToJumpTo": 0.7, "condition": "Always"}]},
    {"type": "TrackAsset", "clips": [{"at": 0, "for": 3}]}])");
  StepSeconds(2.5);
  // The loop runs between 0.7 and 1, with a margin for the length of a frame. Had the "Never" clip
  // jumped to 2, the time would lie above it.
  EXPECT_GT(director->Time(), 0.69);
  EXPECT_LT(director->Time(), 1.11);
}

}  // namespace
}  // namespace quillmoor
