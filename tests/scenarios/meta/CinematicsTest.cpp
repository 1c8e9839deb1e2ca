/*
 * Plays cinematics in the running game and checks what a player meets: spoken lines, pauses,
 * choice windows, sounds, and the events left on the blackboard. PlayCinematic reaches the world
 * first, then StartCinematic hands a configuration to the one CinematicManager and waits for its
 * callback to deliver the cinematic, from which the stage is taken. Tests move on by sending input
 * while the cinematic is paused, or by tapping Skip, until the completion callback raises the
 * shared counter. A second cinematic in the same test goes through StartCinematic alone, as the
 * world is already there.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/chatter/ChatterManager.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/presentation/materials/BlackWhiteMask.h"
#include "game/presentation/materials/MaskStepsController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

/// The hearth's cinematic in the mill's kitchen: Clover and Bram talk, the player picks a hearth.
class CinematicsTest : public WorldTest {
 protected:
  void PlayTheHearthCinematic() { PlayCinematic("VD_LightTheHearth_Cinematic"); }

  void PlayCinematic(const char* name) {
    ReachTheWorld();
    StartCinematic(name);
  }
  void StartCinematic(const char* name) {
    const auto managers = FindComponents<CinematicManager>();
    ASSERT_EQ(managers.size(), 1u);
    manager = managers.front();
    // Cleared so that the wait below can't be met by the cinematic of an earlier start in the same
    // test.
    cinematic = nullptr;
    manager->SetupCinematic(
        Assets::Get<CinematicConfiguration>(name), [this](Ref<Cinematic> spawned) {
          cinematic = spawned;
          // The counter is not reset by a new start, so it adds up over the cinematics of one
          // test.
          cinematic->OnCinematicComplete.AddOwnerless([this](Ref<Cinematic>) { completed++; });
        });
    Player().WaitUntil("the cinematic", [this] { return bool(cinematic); });
    stage = cinematic->conversationManager();
  }

  /// The text in the bubble of the side that speaks.
  std::string Spoken() const {
    // With nobody speaking the text is empty, which lets tests wait for the first line by waiting
    // for a text that is not empty.
    const auto side = stage->GetSpeakingStage();
    return side ? side->bubble()->dialogueText->GetText() : "";
  }
  /// Taps the stage until the decoration window asks for a pick.
  void TapUntilThePicker() {
    Player().WaitUntil("the hearth's choices", [this] {
      // Once Generic_DecoStarted has fired, a pause is no longer answered with a tap. The loop
      // then only waits for the choices to exist.
      if (cinematic->IsPaused() && !Blackboard()->HasEventFired("Generic_DecoStarted"))
        stage->DetectedInput();
      return !FindComponents<DecoChoiceUI>().empty();
    });
  }
  void Pick(const char* choiceId) {
    Game().StepSeconds(1);
    // The choice is pressed by a direct call, whatever lies over it on the screen. TapChoice is
    // the helper that goes through a real touch.
    for (const auto& element : FindComponents<DecoChoiceUI>())
      if (element->decoChoice && element->decoChoice->decoChoiceIdentifier == choiceId)
        element->OnDecoChoicePressed();
    Game().StepSeconds(0.5);
    Player().Tap("Accept");
  }
  /// Taps a choice's card as a player does, once it can be reached and rests.
  void TapChoice(const char* choiceId) {
    // Holds the card's place at the previous check, or nothing if the card could not be reached
    // then.
    std::optional<Vec2> point;
    Player().WaitUntil(choiceId, [&] {
      std::optional<Vec2> now;
      for (const auto& element : FindComponents<DecoChoiceUI>())
        if (element->decoChoice && element->decoChoice->decoChoiceIdentifier == choiceId &&
            std::ranges::count(Onlooker::Controls(), element->sceneObject))
          now = Onlooker::PointOf(element->sceneObject);
      // The exchange stores the new place and hands back the former one. Two checks in a row must
      // find the card less than 1 apart: at x = 300, 340, 340.4 the second check fails by 40 and
      // the third passes. A check without a reachable card empties the point and starts this over.
      const auto before = std::exchange(point, now);
      return before && point && Distance(*before, *point) < 1;
    });
    Game().Tap(*point);
  }
  /// Taps through what is left.
  void TapToTheEnd() {
    // Returns as soon as the counter is above zero, so it suits a test in which no cinematic has
    // completed before.
    Player().WaitUntil("the end of the cinematic", [this] {
      if (cinematic->IsPaused()) stage->DetectedInput();
      return completed > 0;
    });
  }
  static Shared<MetaBlackboard> Blackboard() {
    return ExecuteBlackboardEventBehaviour::ChapterBlackboard();
  }

  Ref<CinematicManager> manager;
  Ref<Cinematic> cinematic;
  Ref<ConversationManager> stage;
  // A count and not a flag, so that a test can also see that completion was announced exactly
  // once.
  int completed = 0;
};

TEST_F(CinematicsTest, ALineTypesWaitsForATapAndTheListenerIsDimmed) {
  PlayTheHearthCinematic();
  EXPECT_TRUE(manager->isExecutingCinematics());
  Player().WaitUntil("the first line to wait", [this] { return cinematic->IsPaused(); });
  EXPECT_EQ(Spoken(), "A mill needs a warm heart. Which hearth would Mallow choose?");
  // In this first line the right side listens, so its character is the one expected to be scaled
  // down.
  const auto bram = stage->GetStageForSide(Side::Right)->character;
  ASSERT_TRUE(bram);
  EXPECT_LT(bram->transform->Find("Scrim")->LocalScale().x, 0.9f) << "the listener is shrunk";
  // No input is sent during this second, so a line that went on by itself would show up in the
  // next check.
  Game().StepSeconds(1);
  EXPECT_TRUE(cinematic->IsPaused()) << "it waits for the player";
  TapUntilThePicker();
  Pick("Brick");
  TapToTheEnd();
  EXPECT_EQ(Blackboard()->GetEventContext("Deco_MillHearth"), "Brick");
  EXPECT_TRUE(Blackboard()->HasEventFired("VD_LightTheHearth"));
}

// The bubble lies over the stage's tap area: a tap on the words goes on as a tap beside them does.
TEST_F(CinematicsTest, ATapOnTheSpeakersBubbleGoesOn) {
  PlayTheHearthCinematic();
  Player().WaitUntil("the first line to wait", [this] { return cinematic->IsPaused(); });
  const auto words = Onlooker::PointOf(stage->GetSpeakingStage()->bubble()->sceneObject);
  ASSERT_TRUE(words);
  // The touch is sent at the screen position of the bubble. DetectedInput, which the other helpers
  // call on the stage, would pass even if the bubble swallowed touches.
  Game().Tap(*words);
  // Nothing taps during this wait, so the one touch above must be enough to reach the choices.
  Player().WaitUntil("the hearth's choices",
                     [] { return !FindComponents<DecoChoiceUI>().empty(); });
}

TEST_F(CinematicsTest, APickIsConfirmedByTappingAChoiceThenAcceptAlsoWhenAskedAgain) {
  PlayTheHearthCinematic();
  TapUntilThePicker();
  Player().Tap("Cancel");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  // The manager has to be done with the cancelled cinematic before the same one is started again.
  Player().WaitUntil("the cinematic to go", [this] { return !manager->isExecutingCinematics(); });

  // Asked again, the window's choices are ready before its entry ends.
  StartCinematic("VD_LightTheHearth_Cinematic");
  // This returns once the choice elements exist, which can be while they still move. TapChoice
  // therefore waits for its card to rest.
  TapUntilThePicker();
  TapChoice("Brick");
  Player().Tap("Accept");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  TapToTheEnd();
  EXPECT_EQ(Blackboard()->GetEventContext("Deco_MillHearth"), "Brick");
}

// While the player picks, the room is in sight: the villagers step off the stage, clear of the
// choices and the buttons, and stand on their sides again for the lines after the pick.
TEST_F(CinematicsTest, TheVillagersStepOffTheStageWhileThePlayerPicksAndComeBackAfter) {
  PlayTheHearthCinematic();
  TapUntilThePicker();
  // Gives the characters time to leave after the choices have appeared.
  Game().StepSeconds(1);
  EXPECT_FALSE(stage->GetStageForSide(Side::Left)->character) << "Clover stays";
  EXPECT_FALSE(stage->GetStageForSide(Side::Right)->character) << "Bram stays";
  Pick("Brick");
  Player().WaitUntilGone("MetaGameDecoChoice/Accept");
  // A pause alone could still be the one that belongs to the pick, so a spoken text is required as
  // well.
  Player().WaitUntil("Bram's line", [this] { return cinematic->IsPaused() && !Spoken().empty(); });
  EXPECT_EQ(Spoken(), "A fine choice. Let's see if the chimney still draws.");
  const auto clover = stage->GetStageForSide(Side::Left)->character;
  const auto bram = stage->GetStageForSide(Side::Right)->character;
  ASSERT_TRUE(clover && bram);
  EXPECT_TRUE(clover->sceneObject->ActiveInHierarchy() && bram->sceneObject->ActiveInHierarchy());
  // Clover spoke last before she stepped off: no empty box of hers stands behind Bram's line.
  const auto cloversBubble = stage->GetStageForSide(Side::Left)->bubble();
  EXPECT_FALSE(cloversBubble->background->sceneObject->ActiveInHierarchy()) << "Clover's box shows";
  EXPECT_FALSE(cloversBubble->nameplate->sceneObject->ActiveInHierarchy()) << "her name shows";
  TapToTheEnd();
}

TEST_F(CinematicsTest, SkippingAtTheFirstLineStillAsksForThePickAndSendsTheStory) {
  PlayTheHearthCinematic();
  Player().WaitUntil("the first line", [this] { return !Spoken().empty(); });
  Player().Tap("Skip");
  Player().WaitUntil("the hearth's choices",
                     [] { return !FindComponents<DecoChoiceUI>().empty(); });
  EXPECT_TRUE(cinematic->skipped());
  Pick("Tile");
  // A plain wait instead of TapToTheEnd: after a skip, the rest must run to its end without
  // further taps.
  Player().WaitUntil("the end of the cinematic", [this] { return completed > 0; });
  EXPECT_EQ(Blackboard()->GetEventContext("Deco_MillHearth"), "Tile");
  EXPECT_TRUE(Blackboard()->HasEventFired("VD_LightTheHearth"));
  // The skip and the pick both push the cinematic towards its end, and together they may announce
  // it only once.
  EXPECT_EQ(completed, 1);
}

TEST_F(CinematicsTest, SkippingWhileALineWaitsForATapEndsTheCinematic) {
  PlayCinematic("VD_SweepTheFloor_Cinematic");
  Player().WaitUntil("the first line to wait", [this] { return cinematic->IsPaused(); });
  // The tap comes during a pause, so the skip has to release the waiting line as well, since no
  // other input follows.
  Player().Tap("Skip");
  Player().WaitUntil("the end of the cinematic", [this] { return completed > 0; });
  EXPECT_TRUE(Blackboard()->HasEventFired("VD_SweepTheFloor"));
}

// The HUD put aside while a cinematic holds it down and its window covers the room's screen comes
// back after the cinematic with the room's counters: the screen came to the front again and the
// cinematic let go in the meantime.
TEST_F(CinematicsTest, TheCountersComeBackWhenTheHudIsRestoredAfterACinematicThatHeldItDown) {
  ReachTheWorld();
  const auto hud = TopHudController::instance();
  const std::vector<HudElement> counters = {HudElement::Lives, HudElement::Coins,
                                            HudElement::Stars};
  // The counts are taken before anything hides the HUD, as the state to return to.
  std::vector<int> before;
  for (const HudElement element : counters) before.push_back(hud->GetDisplayOptionCount(element));
  ASSERT_TRUE(hud->IsActive(HudElement::Coins));
  StartCinematic("VD_SweepTheFloor_Cinematic");
  EXPECT_FALSE(hud->IsActive(HudElement::Coins));
  // A second hold is laid over the one of the running cinematic. Below, the cinematic lets go
  // first and this hold is lifted last, so the two overlap instead of nesting.
  hud->HideHudForMeta();
  Player().WaitUntil("the first line to wait", [this] { return cinematic->IsPaused(); });
  Player().Tap("Skip");
  Player().WaitUntil("the end of the cinematic", [this] { return completed > 0; });
  manager->TerminateCinematic();
  manager->ProgressOnCinematicQueue();
  hud->RestoreHudForMeta();
  // Comparing the counts finds a hold left behind or released twice, even where the element looks
  // right on the screen.
  for (size_t i = 0; i < counters.size(); ++i)
    EXPECT_EQ(hud->GetDisplayOptionCount(counters[i]), before[i]) << int(counters[i]);
  EXPECT_TRUE(HasFlag(hud->GetHudElementStatus(HudElement::Coins), HudElementStatus::OnScreen));
}

// The game's quit stops the stage's exit, and the skip's pick is left for the next start rather
// than asked of windows that are going away; an error logged on the way fails the test.
TEST_F(CinematicsTest, QuittingWhileASkipClearsTheStageAsksForNoPick) {
  PlayTheHearthCinematic();
  Player().WaitUntil("the first line", [this] { return !Spoken().empty(); });
  Player().Tap("Skip");
  // The quit follows the skip without a wait between them, because waiting could let the stage
  // finish clearing and the case would be missed.
  engine::Application::DeliverQuit();
  engine::FrameLoop::Shutdown();
}

TEST_F(CinematicsTest, ATravelCinematicTakesThePlayerToTheGardenAndGoesOn) {
  PlayCinematic("VD_StepOutside_Cinematic");
  Player().WaitUntil("the garden", [this] {
    // Input is held back while a screen transition is active, so lines are tapped on only before
    // and after the journey.
    if (cinematic->IsPaused() &&
        !Service::Get<TransitionManager>()->GetActiveTransition<ScreenTransition>())
      stage->DetectedInput();
    return completed > 0;
  });
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "MillGarden");
}

TEST_F(CinematicsTest, SkippingATravelCinematicStillTravels) {
  PlayCinematic("VD_StepOutside_Cinematic");
  Player().WaitUntil("the first line", [this] { return !Spoken().empty(); });
  Player().Tap("Skip");
  // The loop sends no input, so the journey has to come from the skip itself.
  Player().WaitUntil("the garden", [this] { return completed > 0; });
  EXPECT_EQ(MetaGameController::Find()->lastVisitedChapterLocation()->uid, "MillGarden");
  EXPECT_TRUE(cinematic->skipped());
}

TEST_F(CinematicsTest, ChatterFollowsARoomCharacterAndGoesAwayOnItsOwn) {
  ReachTheWorld();
  const Ref<ChatterManager> chatter = MetaGameController::Find()->chatterManager;
  ASSERT_TRUE(chatter);
  // An unknown character gives an empty reference and no bubble.
  EXPECT_FALSE(chatter->DoChatter("nobody", "Hello?", 1, true));
  const Ref<ChatterBubble> bubble = chatter->DoChatter("bram", "Mind the dust.", 1, true);
  ASSERT_TRUE(bubble);
  // The name differs from the first call in its capital letter, yet the same bubble must come back
  // and take the new text.
  EXPECT_EQ(chatter->DoChatter("Bram", "And the nails.", 1, true), bubble)
      << "one bubble a character";
  Player().WaitForText("And the nails.");
  // The lambda holds its own copy of the reference, which reads as empty once the bubble's object
  // is gone.
  Player().WaitUntil("the bubble to go", [bubble] { return !bubble; });
}

TEST_F(CinematicsTest, MallowsNoteIsShownUpCloseInTheLetterLookAndPutAwayAfter) {
  PlayCinematic("VD_ReadMallowsNote_Cinematic");
  const Ref<ConversationExamineController> examine = stage->conversationExamineController;
  // Both must hold at the same check: the object is on show and the stage has changed to the
  // letter configuration. Either alone would leave the wait running.
  Player().WaitUntil("the note", [&] {
    if (cinematic->IsPaused()) stage->DetectedInput();
    return examine->hasActiveObject() &&
           stage->conversationDynamicConfigurator()->activeConfiguration() ==
               ConversationConfiguration::Letter;
  });
  Player().WaitUntil("the end of the cinematic", [this] {
    if (cinematic->IsPaused()) stage->DetectedInput();
    return completed > 0;
  });
  // The stage is still there when completion is announced, so its final state can be read here.
  EXPECT_FALSE(examine->hasActiveObject());
  EXPECT_EQ(stage->conversationDynamicConfigurator()->activeConfiguration(),
            ConversationConfiguration::Dialogue);
  EXPECT_TRUE(Blackboard()->HasEventFired("VD_ReadMallowsNote"));
}

TEST_F(CinematicsTest, MallowsWritingAppearsLineByLineAsItIsRead) {
  PlayCinematic("VD_ReadMallowsNote_Cinematic");
  Ref<MaskStepsController> reveal;
  Player().WaitUntil("the note", [&] {
    if (cinematic->IsPaused()) stage->DetectedInput();
    // The component is looked up anew at each check, because it exists only once the note has been
    // spawned.
    const auto found = FindComponents<MaskStepsController>();
    if (!found.empty()) reveal = found.front();
    return bool(reveal);
  });
  // Counts the lines switched on, each active one adding 1 to the sum.
  const auto lines = [&] {
    int shown = 0;
    for (const char* name : {"Line1", "Line2", "Line3"})
      shown += reveal->transform->Find(name)->sceneObject->ActiveSelf();
    return shown;
  };
  // The ink is a sibling of the object with the steps, so the search starts from their common
  // parent.
  const auto ink = reveal->transform->Parent()->Find("Ink")->GetComponent<BlackWhiteMask>();
  EXPECT_EQ(lines(), 0) << "no writing before the note is read";
  EXPECT_EQ(ink->rendererToApplyMask->sharedMaterial->shader,
            Assets::Get<Shader>(BlackWhiteMask::SHADER_NAME_TRANSPARENT_ALPHA));
  EXPECT_TRUE(ink->cameraMask->targetTexture) << "its camera draws the mask, not the screen";
  // The steps add up to 1, 2.2 and 3.4 seconds after the note was found, and one more line is
  // expected at each. No tap is sent in between, so the writing has to advance with time.
  Game().StepSeconds(1);
  EXPECT_EQ(lines(), 1);
  Game().StepSeconds(1.2);
  EXPECT_EQ(lines(), 2);
  Game().StepSeconds(1.2);
  EXPECT_EQ(lines(), 3);
}

TEST_F(CinematicsTest, OnANarrowScreenTheStageWidensSoThatBothVillagersShow) {
  // The size is set before the cinematic is spawned, so its stage meets the narrow screen from the
  // start.
  Screen::SetSize(1024, 768);
  PlayCinematic("VD_OpenTheDoor_Cinematic");
  Player().WaitUntil("the first line", [this] { return !Spoken().empty(); });
  const Ref<Camera> camera = stage->transform->Find("Camera")->GetComponent<Camera>();
  // 1024 by 768 is an aspect of 4/3, so the expected size is 2.7 * 1.6 / (4/3) = 3.24. Half the
  // width is then 3.24 * 4/3 = 4.32, the same as 2.7 gives at an aspect of 1.6.
  EXPECT_NEAR(camera->orthographicSize, 2.7f * 1.6f / (4.f / 3), 0.01f);
  for (const char* side : {"Conversation_LeftCharacterOut", "Conversation_RightCharacterOut"}) {
    const Vec3 anchor = stage->transform->Find(side)->Position();
    // The distance is measured without its sign and tested towards the right edge, where viewport
    // x is 1, for both sides alike. With 4.32 as half the width and 0.8 for the arms, an anchor
    // may stand up to about 3.52 from the camera.
    const float outer = std::abs(anchor.x - camera->transform->Position().x) + 0.8f;  // Arms out.
    EXPECT_LT(camera->WorldToViewportPoint(camera->transform->Position() + Vec3(outer, 0, 0)).x, 1)
        << side;
  }
  TapToTheEnd();
}

TEST_F(CinematicsTest, TheLanternsDriftAwayOnTheirOwnTimelineWhileTheConversationWaits) {
  PlayCinematic("LB_LaunchTheBoat_Cinematic");
  Ref<SceneObject> drift;
  float start = 0.f;
  Player().WaitUntil("the lanterns", [&] {
    if (cinematic->IsPaused()) stage->DetectedInput();
    drift = cinematic->director->GetReferenceValue("Sub_LanternDrift");
    // The start is read in the same check that ends the wait, so the later comparison measures
    // only the movement after it.
    if (drift && drift->ActiveSelf()) start = drift->transform->Find("One")->LocalPosition().x;
    return drift && drift->ActiveSelf();
  });
  // No input is sent here, so the lanterns have to move while the conversation stands still.
  Game().StepSeconds(1);
  EXPECT_GT(drift->transform->Find("One")->LocalPosition().x, start + 0.3f) << "drifting";
  Player().WaitUntil("the end of the cinematic", [this] {
    if (cinematic->IsPaused()) stage->DetectedInput();
    return completed > 0;
  });
  // The object is switched off and not destroyed, so the reference found earlier can still be
  // asked.
  EXPECT_FALSE(drift->ActiveSelf()) << "put away once its clip is over";
}

TEST_F(CinematicsTest, TheDoorIsHeardAndOnlyTheVillagersInTheRoomAreHeardEmoting) {
  // In the kitchen stand Clover and Bram; Pip, who laughs in this scene, is elsewhere.
  PlayCinematic("VD_OpenTheDoor_Cinematic");
  std::set<std::string> heard;
  Player().WaitUntil("the end of the cinematic", [&] {
    // Sounds are gathered at each check, since a short clip can be over long before the cinematic
    // ends. The set keeps a name once, however often it is heard.
    for (const auto& source : FindComponents<AudioSource>())
      if (source->IsPlaying() && source->Clip()) heard.insert(source->Clip()->name);
    if (cinematic->IsPaused()) stage->DetectedInput();
    return completed > 0;
  });
  // Only the beginning of a clip's name is compared, so whatever follows the key doesn't matter.
  for (const char* key : {"Cinematic_DoorOpens", "Foley_Hum", "Foley_Gasp"})
    EXPECT_THAT(heard, testing::Contains(testing::StartsWith(key)));
  // This has meaning only after the whole cinematic has been listened to, so it comes after the
  // wait for its end.
  EXPECT_THAT(heard, testing::Not(testing::Contains(testing::StartsWith("Foley_Laugh"))));
}

}  // namespace
}  // namespace quillmoor
