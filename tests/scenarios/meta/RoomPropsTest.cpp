/*
 * Opens rooms one scene at a time and watches their props move, sound and glow while the game is
 * stepped by hand. Props are looked up by path, so a test first steps until the scene's objects
 * exist, then samples animator states, playing clips, transforms or materials after further steps.
 * What repeats or passes quickly is caught by comparing one frame with the frame before, or by
 * flags that stay set once raised.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The rooms as their gallery scenes show them, without the story around them.
class RoomPropsTest : public ScenarioTest {
 protected:
  void Open(std::string_view scene) {
    Launch(scene);
    // Lookups by path under Look would fail before the scene is up, so step until its root exists.
    Game().StepUntil([] { return bool(SceneObject::Find("Look")); });
  }
  static Ref<SceneObject> Object(std::string_view path) {
    const Ref<SceneObject> found = SceneObject::Find(path);
    // An ASSERT cannot stand in a function that returns a value, so a missing object is reported
    // here by its path and the null reference still goes back to the caller.
    EXPECT_TRUE(found) << path;
    return found;
  }
  static bool InState(Ref<SceneObject> object, std::string_view state) {
    return object->GetComponent<Animator>()->GetCurrentStateInfo().IsName(state);
  }
  static std::set<std::string> Sounding() {
    // Being a set, it holds a clip's name once even when several sources play it.
    std::set<std::string> names;
    for (const auto& source : FindComponents<AudioSource>())
      if (source->IsPlaying() && source->Clip()) names.insert(source->Clip()->name);
    return names;
  }
  /// How many times, over that many frames, a clip whose name starts so begins where none played.
  int TimesBegun(std::string_view prefix, int frames) {
    int begun = 0;
    bool sounding = false;
    for (int frame = 0; frame < frames; ++frame) {
      Game().Step();
      const bool now = std::ranges::any_of(
          Sounding(), [&](const std::string& name) { return name.starts_with(prefix); });
      // Counts rising edges: silent, playing, playing, silent, playing gives 2. A matching clip
      // that starts while another still sounds adds nothing, and one already playing in the first
      // frame counts as a beginning.
      begun += now && !sounding;
      sounding = now;
    }
    return begun;
  }
};

TEST_F(RoomPropsTest, TheKitchenLampFlickersNowAndThenAndStartlesItsMoth) {
  Open("RoomLook_MillKitchen");
  const Ref<SceneObject> lamp = Object("Look/Lamp");
  const Ref<Animator> animator = lamp->GetComponent<Animator>();
  // The moth is a layer of the lamp's own animator, so both states are read from one component in
  // the same frame.
  const int moth = animator->GetLayerIndex("Moth");
  int flickers = 0, flutters = 0;
  bool flickering = false, fluttering = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Game().Step();
    const bool flickersNow = InState(lamp, "Flicker");
    const bool fluttersNow = animator->GetCurrentStateInfo(moth).IsName("Flutter");
    flickers += flickersNow && !flickering;
    flutters += fluttersNow && !fluttering;
    flickering = flickersNow;
    fluttering = fluttersNow;
  }
  // One every 4 to 9 seconds.
  EXPECT_GE(flickers, 3);
  // Over 1800 frames, thirty seconds at 60 a second, gaps of 9 seconds fit 3 times and gaps of 4
  // fit 7 times; the bound leaves room for one more.
  EXPECT_LE(flickers, 8);
  // Totals are compared, not frames, so the moth may start a little after the lamp.
  EXPECT_EQ(flutters, flickers);
}

TEST_F(RoomPropsTest, TheSunflowerTurnsSlowlyToTheLight) {
  Open("RoomLook_MillGarden");
  const Ref<Transform> head = Object("Look/Sunflower/Head")->transform;
  const Vec3 light = glm::normalize(Object("Look/Sun")->transform->Position() - head->Position());
  // The dot product of two directions is the cosine between them: 1 faces the light, 0.5 is 60
  // degrees off, and 0.95 about 18.
  const float before = glm::dot(head->Forward(), light);
  Game().StepSeconds(2);
  const float soon = glm::dot(head->Forward(), light);
  Game().StepSeconds(20);
  EXPECT_LT(before, 0.5f);
  EXPECT_GT(soon, before);
  EXPECT_LT(soon, 0.95f) << "it turns slowly";
  EXPECT_GT(glm::dot(head->Forward(), light), 0.99f);
}

TEST_F(RoomPropsTest, BirdsSingInTheGardenNowAndThen) {
  Open("RoomLook_MillGarden");
  const int songs = TimesBegun("Meta_Bird", 60 * 30);
  // A pause of 4 to 11 seconds after each song.
  EXPECT_GE(songs, 2);
  // Thirty seconds hold 7 pauses of 4 seconds and 2 of 11; the songs' own length can only lower
  // the count.
  EXPECT_LE(songs, 7);
}

TEST_F(RoomPropsTest, TheBellRocksAndTollsOnceTheTowerIsShown) {
  Open("RoomLook_BellTower");
  const Ref<SceneObject> bell = Object("Look/Bell");
  Ref<Animator> bram;
  // The villager's animator may come later than his object, so the search is repeated, and it
  // leaves what it finds in bram for the loop below.
  ASSERT_TRUE(Game().StepUntil(
      [&] { return bool(bram = Object("Look/Bram")->GetComponentInChildren<Animator>()); }, 1));
  // Ring, toll and cheer need not share a frame and may be over by the last one, so each flag
  // stays set.
  bool rang = false, tolled = false, bramCheered = false;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Game().Step();
    rang |= InState(bell, "Ring");
    bramCheered |= bram->GetCurrentStateInfo().IsName("Cheer");
    tolled |= Sounding().count("Room_BellToll") > 0;
  }
  EXPECT_TRUE(rang);
  EXPECT_TRUE(tolled);
  EXPECT_TRUE(bramCheered) << "the bell's state sets off a villager";
  EXPECT_TRUE(InState(bell, "Still"));
  EXPECT_NEAR(bell->transform->LocalEulerAngles().z, 0.f, 0.01f) << "back at rest";
}

TEST_F(RoomPropsTest, TheBellWaitsUnderTheLoadingScreenAndRingsAsItLifts) {
  // Open would show the tower uncovered; here the loading screen itself has to bring the scene in.
  Boot();
  LoadingScreen::PushLoadingScreen()->LoadScene("RoomLook_BellTower", false);
  ASSERT_TRUE(Game().StepUntil([] { return bool(SceneObject::Find("Look/Bell")); }));
  const Ref<SceneObject> bell = SceneObject::Find("Look/Bell");
  Game().StepSeconds(2);
  ASSERT_TRUE(LoadingScreen::GetActiveLoadingScreen());
  EXPECT_TRUE(InState(bell, "Still")) << "no time-out while the screen covers the tower";

  int lifted = -1, rang = -1;
  // Subscribed before the transition is popped, so the signal cannot be missed. Both moments are
  // kept as frame counts, with -1 for not yet.
  LoadingScreen::OutroFinished.AddOwnerless([&] { lifted = Time::FrameCount(); });
  Service::Get<TransitionManager>()->PopTransition();
  for (int frame = 0; frame < 60 * 10 && rang < 0; ++frame) {
    Game().Step();
    if (InState(bell, "Ring")) rang = Time::FrameCount();
  }
  ASSERT_GE(lifted, 0);
  // A bell that never rang leaves rang at -1 and fails here, since lifted is known to be 0 or
  // more.
  EXPECT_GE(rang, lifted);
  EXPECT_LE(rang, lifted + 2) << "it rings as the screen lifts";
  Game().StepSeconds(4);
  EXPECT_TRUE(InState(bell, "Still")) << "and only once";
}

TEST_F(RoomPropsTest, TheLakesMistLiftsAndItsLeavesBlowAwayThenBothAreGone) {
  Open("RoomLook_LakeWalk");
  Game().StepSeconds(1);
  EXPECT_TRUE(SceneObject::Find("Look/Mist"));
  EXPECT_TRUE(SceneObject::Find("Look/Leaves"));
  Game().StepSeconds(5);
  EXPECT_FALSE(SceneObject::Find("Look/Mist"));
  EXPECT_FALSE(SceneObject::Find("Look/Leaves"));
}

TEST_F(RoomPropsTest, EachDropFromTheBoathouseBeamIsHeard) {
  Open("RoomLook_Boathouse");
  // Eight seconds hold three gaps of 2.6, which end at 7.8. TimesBegun tells drops apart by the
  // silence between them, so a drip has to end before the next begins.
  EXPECT_EQ(TimesBegun("Room_Drip", 60 * 8), 3) << "a drop every 2.6 seconds";
}

TEST_F(RoomPropsTest, AtNightTheBoathouseLanternsGlowOfThemselves) {
  Launch("LanternBoathouse_Night");
  Game().StepUntil([] { return bool(SceneObject::Find("Story/Lantern")); });
  Game().Step();
  int lanterns = 0;
  // The lanterns share one name, so a path cannot tell them apart; the children are walked
  // instead.
  for (Transform* child : Object("Story")->transform->ChildPointers()) {
    if (child->sceneObject->Name() != "Lantern") continue;
    ++lanterns;
    const Ref<Renderer> lantern = child->GetComponent<Renderer>();
    EXPECT_FLOAT_EQ(lantern->sharedMaterial->GetFloat("_Emission"), 0.6f);
  }
  EXPECT_EQ(lanterns, 3);
  // A glow written into the Lit asset itself would light whatever else is drawn with it.
  EXPECT_FLOAT_EQ(Assets::Get<Material>("Lit")->GetFloat("_Emission"), 0.f) << "others keep theirs";
}

}  // namespace
}  // namespace quillmoor
