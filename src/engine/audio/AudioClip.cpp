/*
 * Reads a clip's samples from its WAV file on demand and shares one copy among its holders, so
 * overlapping plays do not read the file again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr double kLongestKeptSeconds = 5;

}  // namespace

ENGINE_DESCRIBE(AudioClip) { ENGINE_FIELDS(file, samples, channels); }

int AudioClip::SampleRate() const { return kSampleRate; }

AudioClip::Samples AudioClip::LoadSamples() {
  if (Samples loaded = _borrowed.lock()) return loaded;
  auto read = ReadWavSamples(Assets::FilePath(file));
  // The mixer indexes by the clip's own length and channels, so the file must hold exactly that
  // many values: 1000 samples of two channels need 2000.
  if (!read || read->size() != size_t(samples) * channels) {
    Log::ErrorOnce(fmt::format("The sound \"{}\" cannot be read from {}", name, file));
    return nullptr;
  }
  const Samples loaded = std::make_shared<const std::vector<int16_t>>(std::move(*read));
  _borrowed = loaded;
  if (Length() <= kLongestKeptSeconds) _kept = loaded;
  return loaded;
}

}  // namespace engine
