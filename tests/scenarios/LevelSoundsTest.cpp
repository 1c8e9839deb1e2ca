#include <set>

#include "engine/audio/AudioSource.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::StartsWith;

class LevelSoundsTest : public LevelTest {
 protected:
  /// The names of the clips that sound while the game is stepped for a time.
  std::set<std::string> HeardOver(int seconds) {
    std::set<std::string> names;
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

}  // namespace
}  // namespace quillmoor
