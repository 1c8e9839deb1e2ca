/*
 * Listens to a running game by sampling its audio sources and collecting the names of the clips
 * that sound. The tests check that moves and refused swaps are heard, that the board is silent
 * once the level is over, and that the village and the level each use the right listener.
 */
#include <optional>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class LevelSoundsTest : public LevelTest {
 protected:
  /// The names of the clips that sound while the game is stepped for a time.
  std::set<std::string> HeardOver(int seconds) {
    std::set<std::string> names;
    // One look for every three steps: 3 seconds make 60 looks over 180 steps. The set keeps a clip
    // once, however often it is seen.
    for (int i = 0; i < seconds * 20; ++i) {
      for (const auto& source : FindComponents<AudioSource>()) {
        if (source->IsPlaying() && source->volume > 0) names.insert(source->Clip()->name);
      }
      Step(3);
    }
    return names;
  }
};

TEST_F(LevelSoundsTest, AMoveIsHeardOverTheBoardMusic) {
  StartLevel("1");
  Level().MakeBestMove();
  const std::set<std::string> heard = HeardOver(3);
  for (const char* key : {"M3_Board", "M3_Swap", "M3_Match", "M3_Land"}) {
    EXPECT_THAT(heard, Contains(StartsWith(key)));
  }
}

TEST_F(LevelSoundsTest, ARefusedSwapIsHeardAndTheBoardFallsSilentOnceTheLevelIsOver) {
  StartLevel("1");
  // Two neighbours of one colour: swapping them can make no match.
  const std::vector<std::string> rows = Rows();
  std::optional<Cell> left;
  for (int row = 0; row < std::ssize(rows) && !left; ++row) {
    for (int col = 0; col + 1 < std::ssize(rows[row]) && !left; ++col) {
      // Only lower-case letters are considered, and both loops stop at the first pair found.
      if (std::islower(rows[row][col]) && rows[row][col] == rows[row][col + 1]) left = {row, col};
    }
  }
  ASSERT_TRUE(left) << testing::PrintToString(rows);
  Level().Swap(*left, {left->row, left->col + 1});
  EXPECT_THAT(HeardOver(1), Contains(StartsWith("M3_BadSwap")));

  // The board's own sounds end with the level, though its tiles may still stir.
  Game().PressBack();
  Player().Tap("Leave");
  ASSERT_TRUE(Manager()->gameOver);
  // The events are raised by hand, so silence shows that the board no longer answers them, not
  // merely that nothing happened.
  BoardAnimations::OnUserTilesSwitchBad(nullptr, nullptr);
  TileAt({4, 4})->OnTileMatched();
  EXPECT_THAT(HeardOver(1), Not(Contains(AnyOf(StartsWith("M3_BadSwap"), StartsWith("M3_Match")))));
}

TEST_F(LevelSoundsTest, TheRoomIsHeardFromItsCameraAndItsHearthFromTheHearth) {
  Boot();
  EnterTheVillage();
  const Ref<AudioListener> windows = WindowManager::Instance()->windowManagerAudioListener;
  ASSERT_TRUE(windows);
  EXPECT_FALSE(windows->IsEnabled());
  EXPECT_EQ(AudioListener::Current()->sceneObject->Name(), "WorldCamera");

  // The kitchen's crackle starts with its music and is heard from the hearth, on the left.
  const Ref<AudioSource> crackle = AudioManager::Instance()->syncAudioSources().at(0);
  Ref<SceneObject> hearth;
  ASSERT_TRUE(
      Game().StepUntil([&] { return bool(hearth = SceneObject::Find("Look/HearthCrackle")); }, 10));
  ASSERT_TRUE(Game().StepUntil([&] { return crackle->IsPlaying() && crackle->volume > 0.5f; }, 5));
  EXPECT_TRUE(crackle->Clip()->name.starts_with("Meta_HearthLoop"));
  EXPECT_EQ(crackle->spatialBlend, 1);
  EXPECT_LT(Distance(crackle->transform->Position(), hearth->transform->Position()), 0.01f);
  const Ref<Transform> ear = AudioListener::Current()->transform;
  // A negative product with the listener's right-hand direction means left: a source two units to
  // the left gives -2.
  EXPECT_LT(glm::dot(crackle->transform->Position() - ear->Position(), ear->Right()), 0);

  StartLevel("1");
  EXPECT_TRUE(windows->IsEnabled());
  // Entering the level hands listening back to the windows' listener, which was off in the
  // village.
  EXPECT_EQ(AudioListener::Current(), windows);
}

}  // namespace
}  // namespace quillmoor
