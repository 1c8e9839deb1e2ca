/*
 * Runs the real audio manager and judges it by what a player would hear. The fixture spawns the
 * manager, and the tests then observe it at three levels: which sources play, what the mixer's
 * volumes are, and the samples of a recording written into a sandbox. Sound advances only as
 * frames are stepped, so every wait is a step count or a time chosen to fall just before or after
 * an expected change. Later tests drive the manager through the scene objects and game calls that
 * use it.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "game/audio/SavedAudioSourcesSelector.h"
#include "game/audio/ambience/Match3AmbianceAudioComponent.h"
#include "game/audio/mappers/MetaAudioEvents.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/ui/hud/settings/InGameSettingsPopout.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "platform/Sandbox.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped manager, libraries and sounds.
class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() { StartManager(); }

  // Also called by a test to imitate a restart, after it has destroyed the first manager's object.
  void StartManager() {
    audio = Spawn("AudioManager")->GetComponent<AudioManager>();
    audio->Init();
    Step(2);
  }

  /// The names of the clips that play at some volume.
  static std::vector<std::string> Heard() {
    std::vector<std::string> names;
    for (const auto& source : FindComponents<AudioSource>()) {
      if (source->IsPlaying() && source->volume > 0) names.push_back(source->Clip()->name);
    }
    return names;
  }

  // The mixer must know the name, since the result is dereferenced unchecked.
  static float Volume(const std::string& name) {
    return *Assets::Get<AudioMixer>("NivoraMixer")->GetFloat(name);
  }

  /// The loudest sample of each side while stepping for a time.
  Vec2Int PeakOver(double seconds) {
    Audio::Record(recording);
    StepSeconds(seconds);
    Vec2Int peak{};
    const std::vector<int16_t> samples = *ReadWavSamples(recording);
    // Samples alternate between the two sides, so even indices go to x and odd ones to y.
    for (size_t i = 0; i < samples.size(); ++i)
      peak[i % 2] = std::max<int>(peak[i % 2], std::abs(samples[i]));
    return peak;
  }

  // Declared before the recording's path, which is built from it.
  platform::Sandbox sandbox;
  const std::string recording = sandbox.Path() + "/recording.wav";
  Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, CapsVoicesAndIgnoresUnknownKeys) {
  // Five requests leave two voices: the empty and the unknown key add none, and the third click
  // exceeds the cap.
  for (const char* key : {"", "NoSuchSound", "UI_Click", "UI_Click", "UI_Click"}) audio->Play(key);
  EXPECT_THAT(Heard(), ElementsAre("UI_Click", "UI_Click"));
  StepSeconds(0.5);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicStaysOffThroughAnAdvertisementAndARestart) {
  audio->SetIsMusicEnabled(false);
  // The default of 1 means that a 0 can only come from a stored value.
  EXPECT_EQ(platform::Preferences::GetInt("dezururu.isMusicEnabled", 1), 0);
  audio->TemporarilyMuteAll();
  EXPECT_EQ(Volume("SFXVolume"), -80);
  audio->TemporarilyUnMuteAll();
  EXPECT_EQ(Volume("SFXVolume"), 0);
  // Unmuting after the advertisement restores the effects to 0 but must leave music at -80,
  // because the player's own setting is still off.
  EXPECT_EQ(Volume("MXVolume"), -80);

  audio->UnmuteMusic();
  DestroyImmediate(audio->sceneObject);
  StartManager();
  Audio::Record(recording);
  audio->PlayMusic("MX_Title");
  EXPECT_EQ(PeakOver(1), Vec2Int(0));
  // The track was started while music was off, and no second PlayMusic follows: enabling music
  // alone must make it audible.
  audio->SetIsMusicEnabled(true);
  EXPECT_GT(PeakOver(1).x, 1000);
}

TEST_F(AudioManagerTest, TheOutOfMovesMixBlendsInHalfASecond) {
  const auto board = Assets::Get<AudioMixerGroup>("Board");
  const float normal = board->Gain();
  audio->TransitionToOutOfMovesSnapShot();
  // Fifteen frames are a quarter of a second at 60 frames a second, so the blend is halfway and
  // the board is 5 dB down.
  Step(15);
  EXPECT_NEAR(20 * std::log10(board->Gain() / normal), -5, 0.1);
  Step(15);
  audio->TransitionToNormalSnapShot();
  // One frame more than the half second, after which the gain must be exactly what it was, not
  // merely close.
  Step(31);
  EXPECT_EQ(board->Gain(), normal);
}

TEST_F(AudioManagerTest, FadesLeaveNoSourceSilencedForLater) {
  audio->Play("HUD_PowerLoop");
  audio->FadeOut("HUD_PowerLoop", 0.2f);
  StepSeconds(0.3);
  EXPECT_THAT(Heard(), IsEmpty());
  // The fade must give the source its volume back once it has stopped, or the next sound played on
  // it would be silent.
  EXPECT_EQ(audio->FindAudioSourceByName("HUD_PowerLoop")->volume, 1);

  audio->PlayMusic("MX_Title");
  // The new track starts five frames into a half-second fade, which must not go on to silence it.
  audio->FaderDown(0.5f);
  Step(5);
  audio->PlayMusic("MX_Village");
  StepSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("MX_Village"));

  audio->CrossFader("MX_Lakeside", 2.5f, 1.5f);
  // Checked at 2.4 and 2.6 seconds, either side of the 2.5 second fade: both tracks sound before
  // it ends, only the new one after.
  StepSeconds(2.4);
  EXPECT_THAT(Heard(), ElementsAre("MX_Village", "MX_Lakeside"));
  StepSeconds(0.2);
  EXPECT_THAT(Heard(), ElementsAre("MX_Lakeside"));
}

TEST_F(AudioManagerTest, OnlyPausableSoundsPauseWithTheLevel) {
  audio->Play("HUD_PowerLoop");
  audio->Play("HUD_Win");
  audio->savedAudioSourcesSelector()->PauseAudioSourceSFX();
  EXPECT_THAT(Heard(), ElementsAre("HUD_Win"));
  // Long enough for the win sound to finish, so only the resumed loop is left.
  StepSeconds(3);
  audio->savedAudioSourcesSelector()->UnPauseAudioSourceSFX();
  EXPECT_THAT(Heard(), ElementsAre("HUD_PowerLoop"));
}

TEST_F(AudioManagerTest, BoardTracksAlternateAndJoinOnTheBarWithoutAGap) {
  Audio::Record(recording);
  audio->QueueMusicWithIntro({"M3_BoardIntro", {"M3_BoardMeadow", "M3_BoardBrook"}});
  StepSeconds(5);
  // Either track may come first, so the test notes which one did and later expects the other.
  const std::string first = Heard().at(0);
  StepSeconds(32);
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_NE(Heard()[0], first);

  // Each track sounds from the very sample on which the one before it ends.
  const std::vector<int16_t> mixed = *ReadWavSamples(recording);
  // The recording holds the mixed output, so the clip's samples are scaled by the group's gain
  // before comparing; the tolerance of 2 allows for rounding.
  const float gain = Assets::Get<AudioMixerGroup>("Music")->Gain();
  // The intro lasts 4 seconds and the first track 32, so the second begins at 36. The offset is
  // doubled for two interleaved sides, and 4000 values cover 2000 moments.
  for (const auto& [second, name] : {std::pair(4, first), std::pair(36, Heard()[0])}) {
    const auto track = Assets::Get<AudioClip>(name)->LoadSamples();
    for (int i = 0; i < 4000; ++i) {
      ASSERT_NEAR(mixed[second * kSampleRate * 2 + i], (*track)[i] * gain, 2)
          << name << " at " << i;
    }
  }
}

TEST_F(AudioManagerTest, TheSplitterHumFollowsTheLargestAndComesBackAfterSilence) {
  const auto hum = Spawn("SplitterAmbience")->GetComponent<SplittersMatch3AmbianceAudioComponent>();
  hum->InitializeMatch3AmbianceAudioComponent();
  const auto heardWith = [&](int large, int medium, int small, double seconds) {
    hum->SetProperSplitterAudioLoop(large, medium, small);
    StepSeconds(seconds);
    return Heard();
  };
  EXPECT_THAT(heardWith(1, 0, 0, 3), ElementsAre("M3_SplitterLargeLoop"));
  InGameSettingsPopout::OnInGameSettingsPopoutOpen();
  EXPECT_THAT(Heard(), IsEmpty());
  InGameSettingsPopout::OnInGameSettingsPopoutClose();
  // Left after only 0.2 seconds, so the next change arrives while this one may still be under way.
  heardWith(0, 2, 5, 0.2);
  EXPECT_THAT(heardWith(0, 0, 5, 3), ElementsAre("M3_SplitterSmallLoop"));
  EXPECT_THAT(heardWith(0, 0, 0, 3), IsEmpty());
  EXPECT_THAT(heardWith(0, 0, 1, 3), ElementsAre("M3_SplitterSmallLoop"));
  // Once turned off, the hum must stay silent even when a large splitter is reported.
  hum->TurnOffMatch3AmbianceAudio(0.1f);
  EXPECT_THAT(heardWith(1, 0, 0, 1), IsEmpty());
}

TEST_F(AudioManagerTest, ARoomsLinkedLoopIsHeardFromItsObject) {
  Audio::Record(recording);
  audio->SetIsMusicEnabled(false);
  const Ref<Transform> ear = Make<AudioListener>()->transform;
  audio->PlayMusic("MX_Village", true, {"Meta_BrookLoop"});
  // The linked loop has no object in the scene yet, and music is off, so nothing at all may sound.
  EXPECT_EQ(PeakOver(0.5), Vec2Int(0));

  Spawn("BrookSound");
  ear->SetPosition({-40, 0, 0});
  const Vec2Int far = PeakOver(3);
  // From 40 units to the left, the brook lies to the listener's right, so the right side (y) must
  // be much louder.
  EXPECT_GT(far.y, 2 * far.x);
  ear->SetPosition({0, 0, -3});
  EXPECT_GT(PeakOver(3).y, 3 * far.y);
}

TEST_F(AudioManagerTest, ALevelStartsTheBoardMusicAndAWinTheRewardMusic) {
  Spawn("BoardAudio");
  GameFlowLogic::OnStartBoardMusic();
  EXPECT_THAT(Heard(), ElementsAre("M3_BoardIntro"));
  WinPanelWindowLogic::OnWinPopupInitialized();
  // The manager already names the reward track as current, while M3_WinStars is what sounds below;
  // hence one check by name and one by ear.
  EXPECT_EQ(audio->currentMusicTrack(), "M3_Reward");
  GameFlowLogic::OnStopBoardMusic();
  EXPECT_THAT(Heard(), ElementsAre("M3_WinStars"));
}

TEST_F(AudioManagerTest, ARoomStartsWithItsMainThemeAndNeverRepeatsOne) {
  const auto village = audio->GetComponentInChildren<MetaAudioEvents>();
  village->HandleLocationLoaded("Unlisted");
  EXPECT_THAT(Heard(), ElementsAre("MX_Village", "Ambience_Lake"));
  village->HandleLocationLoaded("Estate_Hall");
  EXPECT_THAT(Heard(), ElementsAre("MX_Lakeside", "Ambience_Forest"));
  // Repeated because a single visit could differ from the last by chance.
  for (int visit = 0; visit < 20; ++visit) {
    const std::string last = audio->currentMusicTrack();
    village->HandleLocationLoaded("Estate_Hall");
    EXPECT_NE(audio->currentMusicTrack(), last);
  }
}

TEST_F(AudioManagerTest, ATimelineClipWithoutAKeyTakesItsOwners) {
  AddContent(R"({"template": "Door", "components": {
    "TempletedTimelineAudioComponent": {"_templetedTimelineAudioKey": "Wood_Creak"},
    "PlayableDirector": {"playOnAwake": true, "tracks": [{"type": "QuillmoorAudioTrack",
      "clips": [{"at": 0.1}, {"at": 0.3, "audioKey": "UI_Notify"}]}]}}})");
  Spawn("Door");
  StepSeconds(0.4);
  // The clip at 0.1 seconds has no key and plays its owner's Wood_Creak; the one at 0.3 keeps its
  // own.
  EXPECT_THAT(Heard(), ElementsAre("UI_Notify", "Wood_Creak"));
}

}  // namespace
}  // namespace quillmoor
