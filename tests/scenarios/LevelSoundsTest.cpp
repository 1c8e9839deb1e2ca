/*
 * Checks which clips sound during play and which audio listener is current. HeardOver steps the
 * game while collecting the names of audible clips, so a test acts first and then listens. Names
 * are compared by their beginnings.
 */
#include <optional>
#include <set>

#include "engine/audio/AudioSource.h"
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
    // A second counts as 60 frames, looked at every third one: three seconds make 60 looks over
    // 180 frames. A clip that starts and ends between two looks is missed.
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
  // Both loops stop at the first pair found. The column bound leaves room for the right-hand
  // neighbour.
  for (int row = 0; row < std::ssize(rows) && !left; ++row) {
    for (int col = 0; col + 1 < std::ssize(rows[row]) && !left; ++col) {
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
  // Raises the refused-swap event and the match by hand, since the finished level takes no more
  // moves that would cause them.
  BoardAnimations::OnUserTilesSwitchBad(nullptr, nullptr);
  TileAt({4, 4})->OnTileMatched();
  EXPECT_THAT(HeardOver(1), Not(Contains(AnyOf(StartsWith("M3_BadSwap"), StartsWith("M3_Match")))));
}

TEST_F(LevelSoundsTest, TheRoomIsHeardFromItsCameraAndTheLevelFromTheWindows) {
  Boot();
  for (const char* name : {"Accept", "Key3", "Key7", "Delete", "Key4", "Key9", "Confirm", "Start"})
    Player().Tap(name);
  Player().WaitForScene("2_Metagame");
  const Ref<AudioListener> windows = WindowManager::Instance()->windowManagerAudioListener;
  ASSERT_TRUE(windows);
  // Exactly one of the two listeners is current: the world camera's in the village, and the
  // windows' one once a level starts.
  EXPECT_FALSE(windows->IsEnabled());
  EXPECT_EQ(AudioListener::Current()->sceneObject->Name(), "WorldCamera");

  StartLevel("1");
  EXPECT_TRUE(windows->IsEnabled());
  EXPECT_EQ(AudioListener::Current(), windows);
}

}  // namespace
}  // namespace quillmoor
