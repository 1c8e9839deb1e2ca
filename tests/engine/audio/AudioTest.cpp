#include "engine/audio/Audio.h"

#include <thread>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  static Ref<AudioSource> ClickThrough(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::OpenDevice();
    const auto source = Make<AudioSource>();
    source->SetClip(Assets::Get<AudioClip>("UI_Click"));
    source->Play();
    return source;
  }
};

TEST_F(AudioTest, WithoutADeviceTheFramesDriveTheClock) {
  const Ref<AudioSource> source = ClickThrough("none-such");
  EXPECT_FALSE(Audio::IsHeard());
  Step(3);
  EXPECT_EQ(source->TimeSamples(), kSampleRate / 20);
  Step(30);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADeviceDrivesTheClockItself) {
  const Ref<AudioSource> source = ClickThrough("dummy");
  ASSERT_TRUE(Audio::IsHeard());
  for (int wait = 0; wait < 1000 && source->IsPlaying(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    FrameLoop::Step(0);
  }
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
