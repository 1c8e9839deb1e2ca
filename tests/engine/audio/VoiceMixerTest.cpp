/*
 * Mixes voices into interleaved stereo and checks exact timing and loudness.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Voice Level(std::int16_t value, int length) {
  return {.samples = std::make_shared<std::vector<std::int16_t>>(length, value), .length = length};
}

TEST(VoiceMixer, StartsLoopsAndEndsOnTheExactSample) {
  Voice voice = Level(1000, 100);
  voice.loop = true;
  voice.start = 37;
  voice.end = 900;
  VoiceMixer mixer;
  mixer.Set(1, voice);

  std::vector<std::int16_t> output(2000);
  // Splits the output after 333 stereo frames, partway through a loop, so the voice's position
  // must carry over between calls.
  mixer.Mix(std::span(output).first(666));
  mixer.Mix(std::span(output).subspan(666));

  EXPECT_EQ(output[2 * 36], 0);
  for (int i = 37; i < 750; ++i) ASSERT_EQ(output[2 * i], 1000) << i;
  // Only above zero, as the voice may already be fading towards its end.
  EXPECT_GT(output[2 * 899], 0);
  EXPECT_EQ(output[2 * 900], 0);
}

TEST(VoiceMixer, APileOfVoicesIsTurnedDownInsteadOfWrapping) {
  VoiceMixer mixer;
  for (int id = 1; id <= 5; ++id) mixer.Set(id, Level(20000, 100));
  std::vector<std::int16_t> output(200);
  mixer.Mix(output);
  // The plain sum, 100000, exceeds 16 bits; wrapped samples would fall below this bound.
  EXPECT_GT(std::ranges::min(output), 30000);
}

}  // namespace
}  // namespace engine
