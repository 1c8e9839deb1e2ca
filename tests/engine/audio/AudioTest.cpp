/*
 * Plays a click through different SDL audio drivers and checks what moves the playing position:
 * the frames when no device opens, or the device itself when one does.
 */
#include "engine/audio/Audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The driver must be in the environment before the device is opened, as SDL picks it then.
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
  // Three frames of 1/60 s are a twentieth of a second.
  EXPECT_EQ(source->TimeSamples(), kSampleRate / 20);
  Step(30);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADeviceDrivesTheClockItself) {
  const Ref<AudioSource> source = ClickThrough("dummy");
  ASSERT_TRUE(Audio::IsHeard());
  for (int wait = 0; wait < 1000 && source->IsPlaying(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A step of zero time can't advance the clip, so only the device can end it. The loop gives up
    // after about ten seconds.
    FrameLoop::Step(0);
  }
  EXPECT_FALSE(source->IsPlaying());
}

// A machine without a sound card: the system library's page of complaints stays off the terminal,
// where the player sees only the game's own warning, and is kept in the log.
TEST_F(AudioTest, TheSoundLibrarysComplaintsGoToTheLog) {
  if (dlopen("libasound.so.2", RTLD_LAZY) == nullptr) GTEST_SKIP() << "No system sound library.";
  setenv("AUDIODEV", "no-such-sound-card", 1);
  testing::internal::CaptureStderr();
  ClickThrough("alsa");
  // Capture ends before the first check, so a failure's own output isn't swallowed.
  const std::string terminal = testing::internal::GetCapturedStderr();
  unsetenv("AUDIODEV");
  EXPECT_FALSE(Audio::IsHeard());
  EXPECT_THAT(terminal, testing::HasSubstr("Playing without sound"));
  // A single newline means the warning is all that reached the terminal.
  EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
  EXPECT_TRUE(Logged("no-such-sound-card"));
}

}  // namespace
}  // namespace engine
