/*
 * Plays timelines described in JSON and checks the order in which their clips, markers and signals
 * act. Play builds a Stage whose director gets the tracks under test, beside a Fox to animate and
 * a Scene with a director of its own. Cues, markers and the director's stopped event append to the
 * static Recorder::notes, so one list shows the order across tracks and nested directors.
 */
#include "../animation/Recorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/EngineTest.h"

namespace engine {

/// Notes its text when it starts; may hold the director near its end, or jump back once.
class CueBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(CueBehaviour, PlayableBehaviour)

 public:
  void OnBehaviourPlay(Playable&, const FrameData&) override { Recorder::notes.push_back(text); }
  // Each flag works once, because std::exchange clears it as it is read. The time is tested first,
  // so holds stays set until the clip is within a millisecond of its end.
  void ProcessFrame(Playable& clip, const FrameData&, Ref<Object>) override {
    if (clip.time > clip.duration - 0.001 && std::exchange(holds, false)) clip.director->speed = 0;
    if (std::exchange(jumpsBack, false)) clip.director->SetTime(0);
  }

  std::string text;
  bool holds = false;
  bool jumpsBack = false;
};
ENGINE_DESCRIBE(CueBehaviour) { ENGINE_FIELDS(text, holds, jumpsBack); }

class CueClip : public BehaviourClip {
  ENGINE_TYPE(CueClip, BehaviourClip)

 public:
  // The clip's JSON gives text, holds and jumpsBack beside its own timing, and those fields belong
  // to this template.
  CueClip() { behaviourTemplate = MakeShared<CueBehaviour>(); }
};
ENGINE_DESCRIBE(CueClip) {}

namespace {

using testing::ElementsAre;

class TimelineTest : public EngineTest {
 protected:
  void Play(std::string_view tracks) {
    Json stage = Json::Parse(R"({"template": "Stage", "components": {"Recorder": {}}, "children": {
      "Fox": {},
      "Scene": {"components": {"PlayableDirector": {"tracks": [{"type": "MarkerTrack",
        "markers": [[0, "Note", "nested start"], [0.5, "Note", "nested end"]]}]}}}}})");
    stage.Find("components")
        ->Set("PlayableDirector", Json::Object({{"tracks", Json::Parse(tracks)}}));
    AddContent(stage.Dump());
    director = Spawn("Stage")->GetComponent<PlayableDirector>();
    // Connected before Play, so that even a stop in the first frame is noted.
    director->stopped.AddOwnerless([] { Recorder::notes.push_back("stopped"); });
    director->Play();
    // This frame leaves the director at time 0, so later steps count from there.
    Step();
  }

  Ref<PlayableDirector> director;
};

TEST_F(TimelineTest, ALongFramePlaysEveryClipAndStopsWhereOneHoldsIt) {
  Play(R"([{"type": "TrackAsset", "clips": [
    {"type": "CueClip", "at": 0.01, "for": 0.01, "text": "a"},
    {"type": "CueClip", "for": 0.01, "text": "b", "holds": true},
    {"type": "CueClip", "for": 0.01, "text": "c", "holds": true}]}])");
  // Clips without "at" follow the one before, so b runs from 0.02 to 0.03 and c to 0.04. One frame
  // of 0.1 s passes all three, yet b's hold must keep c from starting.
  FrameLoop::Step(0.1);
  Step(10);
  EXPECT_THAT(Recorder::notes, ElementsAre("a", "b"));
  director->speed = 1;
  Step(10);
  EXPECT_THAT(Recorder::notes, ElementsAre("a", "b", "c")) << "held at its very end";
  director->speed = 1;
  Step();
  EXPECT_EQ(Recorder::notes.back(), "stopped");
}

TEST_F(TimelineTest, JumpsSkipClipsAndReplayWhatIsNotOnceOnly) {
  Play(R"([{"type": "TrackAsset", "clips": [
      {"type": "CueClip", "at": 0.2, "text": "early"},
      {"type": "CueClip", "at": 1, "text": "back", "jumpsBack": true}],
    "markers": [[0.4, "Note", "plain"],
      {"type": "Signal", "at": 0.5, "call": "Note", "argument": "once", "retroactive": true, "once": true}]}])");
  // Jumps over "early", "plain" and the signal at 0.5. The signal alone still fires, being
  // retroactive. "back" then returns to 0, where the skipped clip and marker play but the signal,
  // already spent, does not.
  director->SetTime(0.9);
  StepSeconds(2);
  EXPECT_THAT(Recorder::notes, ElementsAre("once", "back", "early", "plain", "back", "stopped"));
}

TEST_F(TimelineTest, AnimatesActivatesAndNests) {
  Play(R"([
    {"type": "AnimationTrack", "bind": "Fox", "clips": [
      {"at": 0.5, "x": [[0, 1], [0.5, 3]], "events": [["end", "..:Note", "walked"]]}]},
    {"type": "ActivationTrack", "bind": "Fox", "clips": [{"at": 0.25, "for": 2}]},
    {"type": "ControlTrack", "clips": [{"at": 1.25, "for": 0.5, "source": "Scene"}]}])");
  const Ref<Transform> fox = director->transform->Find("Fox");
  // The clip starts at 0.5, but its first key already holds before that.
  EXPECT_EQ(fox->LocalPosition().x, 1);
  EXPECT_FALSE(fox->sceneObject->ActiveSelf());
  // 45 frames of 1/60 s reach 0.75, halfway through the move from 1 to 3.
  Step(45);
  EXPECT_NEAR(fox->LocalPosition().x, 2, 1e-3);
  EXPECT_TRUE(fox->sceneObject->ActiveSelf());
  StepSeconds(2);
  EXPECT_EQ(fox->LocalPosition().x, 3);
  // The times are 1, 1.25, 1.75 and 2.25: the nested end falls exactly on the end of the control
  // clip and must still be noted.
  EXPECT_THAT(Recorder::notes, ElementsAre("walked", "nested start", "nested end", "stopped"));
}

TEST_F(TimelineTest, ASoundLastsAsLongAsItsClip) {
  Play(R"([{"type": "AudioTrack", "clips": [{"at": 0.1, "for": 0.5, "clip": {}, "loop": true}]}])");
  EXPECT_FALSE(director->GetComponent<AudioSource>());
  StepSeconds(0.3);
  EXPECT_TRUE(director->GetComponent<AudioSource>());
  // At 0.8 the clip, which ended at 0.6, has taken its source away, although a looping sound would
  // not end by itself.
  StepSeconds(0.5);
  EXPECT_FALSE(director->GetComponent<AudioSource>());
}

TEST_F(TimelineTest, ASignalMayStopItsOwnDirector) {
  // Both markers share one time, so the stop has to take effect between two markers of the same
  // frame.
  Play(R"([{"type": "MarkerTrack", "markers": [[0.1, "Stop"], [0.1, "Note", "too late"]]}])");
  StepSeconds(1);
  EXPECT_THAT(Recorder::notes, ElementsAre("stopped"));
}

}  // namespace
}  // namespace engine
