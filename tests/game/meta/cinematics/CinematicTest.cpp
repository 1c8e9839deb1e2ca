/*
 * Plays small cinematics from JSON content and checks typing, taps, skipping, completion,
 * cancelling and the manager's queue. The fixture loads a shared stage, and Play() adds a timeline
 * and a configuration, spawns the manager and waits until it hands over the cinematic. From there
 * the tests step time, tap or skip through the conversation manager, and read counters raised by
 * the cinematic's events. A story action of the tests' own, made of a behaviour, a clip and a
 * track, records in a shared list whether it was played, skipped or run at completion.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/ICinematicExecutable.h"
#include "game/meta/cinematics/TimelineSingleFrameBehavior.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/skip/SkipContracts.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// A story action that notes what ran it: "play", "skip" or "done", with its text.
class NoteActionBehaviour : public TimelineSingleFrameBehavior,
                            public ISkipClipBehaviour,
                            public ICinematicExecutableBehavior {
  ENGINE_TYPE(NoteActionBehaviour, PlayableBehaviour)

 public:
  // Static, because the timeline creates the instances and a test has none at hand. It outlives
  // each test, so the fixture clears it.
  static inline std::vector<std::string> notes;

  Task<> ImmediateExecute() override {
    notes.push_back("skip " + text);
    // Marks the action as run, so the pass at completion does not run it a second time.
    executed = true;
    return {};
  }
  // Asks to be run in every case, which leaves HasExecuted as the only thing that can hold the
  // completion pass back.
  bool NeedsToExecute() override { return true; }
  bool HasExecuted() override { return executed; }
  Task<> Execute() override {
    notes.push_back("done " + text);
    return {};
  }

  std::string text;
  bool executed = false;

 protected:
  void ExecuteBehavior(Playable&, Ref<Object>) override {
    notes.push_back("play " + text);
    executed = true;
  }
};
ENGINE_DESCRIBE(NoteActionBehaviour) { ENGINE_FIELDS(text); }

// Gives both the skip and the completion pass access to the behaviour of this clip, so that they
// see the same `executed` flag that playing sets.
class NoteActionClip : public BehaviourClip,
                       public ISkipClipBehaviourProvider,
                       public ICinematicExecutableClip {
  ENGINE_TYPE(NoteActionClip, BehaviourClip)

 public:
  NoteActionClip() { behaviourTemplate = MakeShared<NoteActionBehaviour>(); }
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override {
    // The created copy is kept because playing sets `executed` on it; the template would go on
    // saying that nothing has run.
    return _live = BehaviourClip::CreatePlayable(director).As<NoteActionBehaviour>();
  }
  Shared<ISkipClipBehaviour> GetTemplate() override { return Behaviour(); }
  Shared<ICinematicExecutableBehavior> GetExecutableBehavior() override { return Behaviour(); }

 private:
  Shared<NoteActionBehaviour> Behaviour() const {
    // Before the first playable exists there is no copy, and the template answers in its place.
    return _live ? _live : behaviourTemplate.As<NoteActionBehaviour>();
  }
  Shared<NoteActionBehaviour> _live;
};
ENGINE_DESCRIBE(NoteActionClip) {}

class NoteActionTrack : public TrackAsset, public ISkipNotAllowed {
  ENGINE_TYPE(NoteActionTrack, TrackAsset)

 public:
  // The clips in the test documents name no type of their own; the track decides that they are
  // NoteActionClips.
  const Type* ClipType() const override { return &NoteActionClip::StaticType(); }
};
ENGINE_DESCRIBE(NoteActionTrack) {}

namespace {

using testing::ElementsAre;

// Names tie this content together: a track's "bind", the tracker's entries and the stage sides all
// repeat the names of the two director objects, so a rename has to reach all of them. The exit
// timeline carries the left side to -5 and the right side to +5 within 0.3 s. The character
// template has no animator, and the next button starts inactive; tests rely on the first and look
// at the second.
constexpr std::string_view kStage = R"([
  {"asset": "TestExit", "type": "TimelineAsset", "tracks": [
     {"type": "AnimationTrack", "bind": "Conversation_LeftCharacterOut", "clips": [{"at": 0, "for": 0.3,
       "offset": [[0, [0, 0, 0]], [0.3, [-5, 0, 0]]]}]},
     {"type": "AnimationTrack", "bind": "Conversation_RightCharacterOut", "clips": [{"at": 0, "for": 0.3,
       "offset": [[0, [0, 0, 0]], [0.3, [5, 0, 0]]]}]}]},
  {"template": "TestStageCharacter", "components": {"ConversationCharacter": {}}},
  {"asset": "Hare", "type": "ConversationCharacterData", "model": "@TestStageCharacter",
   "nameLocalizationKey": "Clover"},
  {"template": "TestBubble", "anchor": "stretch", "components": {"ConversationBubble": {
     "characterName": "Name", "dialogueText": "Line", "nextButton": "Next"}},
   "children": {"Name": {"anchor": "stretch", "components": {"Text": {}}},
                "Line": {"anchor": "stretch", "components": {"Text": {}}},
                "Next": {"anchor": "stretch", "active": false, "components": {"Button": {}}}}},
  {"template": "TestCinematic", "components": {"Cinematic": {"_conversationManager": "Stage"}},
   "children": {"Stage": {
     "components": {"TimelineTracker": {"_availableTimelines": [
         {"timelineDirector": "Conversation_LeftCharacterOut", "timelineStringName": "Conversation_LeftCharacterOut",
          "timelinePropertyName": "Conversation_LeftCharacterOut"},
         {"timelineDirector": "Conversation_RightCharacterOut", "timelineStringName": "Conversation_RightCharacterOut",
          "timelinePropertyName": "Conversation_RightCharacterOut"}]},
       "ConversationManager": {"_conversationStageSides": ["Conversation_LeftCharacterOut", "Conversation_RightCharacterOut"], "_timelineTracker": ".",
       "_inactiveCharactersContainer": "Backstage", "_leftConversationBubble": "Conversation_LeftCharacterOut/Bubble",
       "_rightConversationBubble": "Conversation_RightCharacterOut/Bubble", "_skipTimeline": "TestExit"}},
     "children": {
       "Backstage": {"active": false},
       "Conversation_LeftCharacterOut": {"components": {"PlayableDirector": {}, "ConversationStageSideController": {
         "_characterAnchor": ".", "_conversationBubble": "Bubble", "_side": "Left"}},
         "children": {"Bubble": {"base": "TestBubble"}}},
       "Conversation_RightCharacterOut": {"components": {"PlayableDirector": {}, "ConversationStageSideController": {
         "_characterAnchor": ".", "_conversationBubble": "Bubble", "_side": "Right"}},
         "children": {"Bubble": {"base": "TestBubble"}}}}}}},
  {"template": "TestCinematicManager", "components": {"CinematicManager": {
     "_cinematicPrefab": "TestCinematic", "_inactiveResourcesAnchor": "Parked"}},
   "children": {"Parked": {"active": false}}}])";

class CinematicTest : public EngineTest {
 protected:
  CinematicTest() {
    NoteActionBehaviour::notes.clear();
    // The stage has to be loaded before a test spawns "TestCinematicManager" or refers to the
    // hare.
    AddContent(kStage);
  }

  /// Plays a timeline of these tracks with the hare on the left, speaking.
  void Play(std::string_view tracks) {
    // The given tracks are spliced in behind a first track that puts the hare on the left during
    // the opening 0.1 s. The argument must therefore be a comma-separated list of track objects
    // without its own brackets.
    AddContent(R"([{"asset": "TestTimeline", "type": "TimelineAsset", "tracks": [
      {"type": "ConversationExecutableTrack", "clips": [{"at": 0, "for": 0.1,
        "_activeConfigurations": [{"side": "Left", "characterDataName": "Hare",
                                   "emoteToPlay": "Cheerful", "actionsMask": 7}]}]},
      )" + std::string(tracks) +
               R"(]},
      {"asset": "TestConfiguration", "type": "CinematicConfiguration",
       "timelineAsset": "TestTimeline", "charactersReferences": ["Hare"]}])");
    manager = Spawn("TestCinematicManager")->GetComponent<CinematicManager>();
    manager->Initialize(nullptr);
    // The cinematic comes through a callback, perhaps frames later, so the wait below watches for
    // it. The counters are attached inside the callback, the first moment there is something to
    // attach them to.
    manager->SetupCinematic(
        Assets::Get<CinematicConfiguration>("TestConfiguration"), [this](Ref<Cinematic> spawned) {
          cinematic = spawned;
          cinematic->OnCinematicComplete.AddOwnerless([this](Ref<Cinematic>) { completed++; });
          cinematic->OnCinematicSkipped.AddOwnerless([this](Ref<Cinematic>) { skipped++; });
        });
    ASSERT_TRUE(StepUntil([this] { return bool(cinematic); }));
    stage = cinematic->conversationManager();
  }

  std::string SpokenText() const {
    return stage->GetStageForSide(Side::Left)->bubble()->dialogueText->GetText();
  }
  double Time() const { return cinematic->director->Time(); }

  Ref<CinematicManager> manager;
  Ref<Cinematic> cinematic;
  Ref<ConversationManager> stage;
  int completed = 0;
  int skipped = 0;
};

TEST_F(CinematicTest, ALineTypesOverItsClipThenWaitsForATap) {
  Play(R"({"type": "DialogueLineTrack", "clips": [
            {"at": 0.2, "for": 2.5, "dialogueLine": "0123456789"}]})");
  StepSeconds(1.2);  // 1 s into the line: half of it typed.
  EXPECT_NEAR(double(SpokenText().size()), 5, 1);
  // The clip ends at 0.2 + 2.5 = 2.7 s, and 1.2 + 1.5 brings the clock right there. The tolerance
  // on the time leaves room for the hold, which sets in slightly earlier.
  StepSeconds(1.5);
  EXPECT_TRUE(cinematic->IsPaused()) << "held a few frames before the clip's end";
  EXPECT_EQ(SpokenText(), "0123456789");
  EXPECT_NEAR(Time(), 2.7, 0.06);
  EXPECT_EQ(cinematic->linesCompleted, 1);
  // A further second without a tap shows that the pause does not run out by itself.
  StepSeconds(1);
  EXPECT_TRUE(cinematic->IsPaused());
  stage->DetectedInput();
  EXPECT_FALSE(cinematic->IsPaused());
  Step(5);
  EXPECT_FALSE(stage->GetStageForSide(Side::Left)->bubble()->nextButton->sceneObject->ActiveSelf())
      << "the next-line indicator stays down once the line is done";
  ASSERT_TRUE(StepUntil([this] { return completed == 1; }));
  EXPECT_EQ(cinematic->totalDialogueLines, 1);
}

TEST_F(CinematicTest, AnEarlyTapShowsTheWholeLineAndTheNextGoesOn) {
  Play(R"({"type": "DialogueLineTrack", "clips": [
            {"at": 0.2, "for": 2.5, "dialogueLine": "0123456789"},
            {"at": 3, "for": 1, "dialogueLine": "next"}]})");
  StepSeconds(0.25);
  stage->DetectedInput();  // Before 0.1 s of the line: not listened to yet.
  EXPECT_FALSE(cinematic->IsPaused());
  // Now 0.8 s into the line, with only part of it typed, so the tap has something left to reveal.
  StepSeconds(0.75);
  stage->DetectedInput();
  EXPECT_EQ(SpokenText(), "0123456789");
  EXPECT_TRUE(cinematic->IsPaused());
  // The new time is read after one more frame. The close tolerance tells a jump to 0.2 + 2.5 from
  // playing on, which would be near 1 s.
  Step();
  EXPECT_NEAR(Time(), 2.7, 1e-6) << "moved to the clip's end";
  stage->DetectedInput();
  EXPECT_FALSE(cinematic->IsPaused());
  // The second line begins at 3, a little after the hold at 2.7. Two prefixes are accepted, so the
  // check does not hang on catching the very first letter.
  ASSERT_TRUE(StepUntil([this] { return SpokenText() == "ne" || SpokenText() == "n"; }, 1));
}

TEST_F(CinematicTest, StoryActionsRunInStartOrderAtCompletionUnlessPlayed) {
  // "b" stands before "a" in the document but starts later, so the expected order can only come
  // from the start times. The last track has no action and merely keeps the timeline running up to
  // 3.1 s.
  Play(R"({"type": "NoteActionTrack", "clips": [{"at": 0.5, "for": 0.1, "text": "early"}]},
          {"type": "NoteActionTrack", "clips": [{"at": 2, "for": 0.1, "text": "b"}]},
          {"type": "NoteActionTrack", "clips": [{"at": 1, "for": 0.1, "text": "a"}]},
          {"type": "TrackAsset", "clips": [{"at": 3, "for": 0.1}]})");
  // Past the clip at 0.5, so "early" has been played and must not appear again as "done".
  StepSeconds(0.7);
  cinematic->director->SetTime(2.9);  // Jumps over "a" and "b".
  ASSERT_TRUE(StepUntil([this] { return completed == 1; }));
  EXPECT_THAT(NoteActionBehaviour::notes, ElementsAre("play early", "done a", "done b"));
}

TEST_F(CinematicTest, SkippingRunsTheActionsAheadThenCompletesOnce) {
  Play(R"({"type": "NoteActionTrack", "clips": [{"at": 0.5, "for": 0.1, "text": "past"},
                                              {"at": 2, "for": 0.1, "text": "ahead"}]},
          {"type": "DialogueLineTrack", "clips": [{"at": 1, "for": 3, "dialogueLine": "long"}]})");
  // By now "past" has played, the long line is on show, and "ahead" at 2 s is still to come.
  StepSeconds(1.5);
  stage->OnSkipButtonOnConversationPressed();
  // A second press during the skip must not count as another one: `skipped` stays at 1.
  stage->OnSkipButtonOnConversationPressed();
  stage->DetectedInput();  // Ignored while skipping.
  ASSERT_TRUE(StepUntil([this] { return completed == 1; }));
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(cinematic->skipped());
  // "ahead" appears once only, since its skip marked it as executed and completion then leaves it
  // out.
  EXPECT_THAT(NoteActionBehaviour::notes, ElementsAre("play past", "skip ahead"));
}

TEST_F(CinematicTest, TheExitMovesOutOnlyThePartsOnShowAndTheNextCinematicBringsThemBack) {
  // A clip without an effect, there to keep the cinematic going well beyond the skip at 0.5 s.
  Play(R"({"type": "TrackAsset", "clips": [{"at": 2, "for": 0.1}]})");
  const Ref<Transform> left = stage->GetStageForSide(Side::Left)->transform;
  const Ref<Transform> right = stage->GetStageForSide(Side::Right)->transform;
  StepSeconds(0.5);
  stage->OnSkipButtonOnConversationPressed();
  // Two thirds of the 0.3 s exit, which should have taken the left side well beyond -1 on its way
  // to -5, while the exit is still under way.
  StepSeconds(0.2);
  EXPECT_LT(left->LocalPosition().x, -1.f) << "the hare leaves";
  EXPECT_EQ(right->LocalPosition().x, 0.f) << "nobody stands on the right";
  ASSERT_TRUE(StepUntil([this] { return completed == 1; }));
  // The finished cinematic is ended first and the queue moved on after it, so the manager is free
  // for the next request.
  manager->TerminateCinematic();
  manager->ProgressOnCinematicQueue();

  // Cleared so that the wait below ends with the new cinematic and not at once with the old one.
  cinematic = nullptr;
  manager->SetupCinematic(Assets::Get<CinematicConfiguration>("TestConfiguration"),
                          [this](Ref<Cinematic> spawned) { cinematic = spawned; });
  ASSERT_TRUE(StepUntil([this] { return bool(cinematic); }));
  // This is the transform taken from the first cinematic: the stage is used again, so the exit's
  // offset has to be undone.
  EXPECT_EQ(left->LocalPosition().x, 0.f);
}

TEST_F(CinematicTest, TheSameConfigurationIsQueuedOnceAndCharactersAreLoadedOnce) {
  Play(R"({"type": "TrackAsset", "clips": [{"at": 0.5, "for": 0.1}]})");
  int second = 0;
  // The same configuration is still playing, so this request must be dropped. Its callback is
  // never called, not even once the queue has moved on.
  manager->SetupCinematic(Assets::Get<CinematicConfiguration>("TestConfiguration"),
                          [&](Ref<Cinematic>) { second++; });
  const Ref<ConversationCharacter> hare = stage->GetStageForSide(Side::Left)->character;
  ASSERT_TRUE(hare);
  EXPECT_EQ(hare->activeEmote(), ConversationCharacter::EmoteType::Nothing)
      << "no animator to take the emote";
  ASSERT_TRUE(StepUntil([this] { return completed == 1; }));
  manager->TerminateCinematic();
  manager->ProgressOnCinematicQueue();
  // Idle after a single move of the queue: no second copy was waiting in it.
  EXPECT_EQ(manager->state(), CinematicManager::State::Idle);
  EXPECT_FALSE(manager->isExecutingCinematics());
  EXPECT_EQ(second, 0);

  cinematic = nullptr;
  manager->SetupCinematic(Assets::Get<CinematicConfiguration>("TestConfiguration"),
                          [this](Ref<Cinematic> spawned) { cinematic = spawned; });
  ASSERT_TRUE(StepUntil([this] { return bool(cinematic); }));
  // The hare's clip starts at 0, and one frame is given for it to take the stage.
  Step();
  EXPECT_EQ(stage->GetStageForSide(Side::Left)->character, hare) << "the same instance again";
}

TEST_F(CinematicTest, ACancelledCinematicRunsNoActionsAndFreesTheQueue) {
  Play(R"({"type": "NoteActionTrack", "clips": [{"at": 2, "for": 0.1, "text": "later"}]})");
  int cancelled = 0;
  cinematic->OnCinematicCanceled.AddOwnerless([&](Ref<Cinematic>) { cancelled++; });
  StepSeconds(0.5);
  cinematic->CancelCinematic();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(manager->isExecutingCinematics());
  // A stop after the cancel must add nothing: completion has been reported once over both calls,
  // and "later" has not run in any form.
  cinematic->Stop();
  Step();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(NoteActionBehaviour::notes.empty());
}

TEST_F(CinematicTest, ACinematicWhoseCharacterCannotBeMadeIsCancelledAndFreesTheScene) {
  // "Ghost" gives no "model", so no character can be made from it.
  AddContent(R"([{"asset": "Ghost", "type": "ConversationCharacterData"},
    {"asset": "GhostTimeline", "type": "TimelineAsset", "tracks": []},
    {"asset": "GhostConfiguration", "type": "CinematicConfiguration",
     "timelineAsset": "GhostTimeline", "charactersReferences": ["Ghost"]}])");
  // Set up by hand, because Play() would load the hare and its own configuration.
  manager = Spawn("TestCinematicManager")->GetComponent<CinematicManager>();
  manager->Initialize(nullptr);
  int cancelled = 0;
  ExpectError("has no model");
  manager->SetupCinematic(
      Assets::Get<CinematicConfiguration>("GhostConfiguration"), [&](Ref<Cinematic> spawned) {
        // The test counts on getting the cinematic before the character fails; otherwise the
        // listener would come too late to see the cancellation.
        spawned->OnCinematicCanceled.AddOwnerless([&](Ref<Cinematic>) { cancelled++; });
      });
  ASSERT_TRUE(StepUntil([&] { return cancelled > 0; }, 2));
  EXPECT_EQ(cancelled, 1);
  // The failure must not leave the manager busy, or later cinematics would wait behind one that
  // never plays.
  EXPECT_FALSE(manager->isExecutingCinematics());
  EXPECT_EQ(manager->state(), CinematicManager::State::Idle);
}

}  // namespace
}  // namespace quillmoor
