#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// A rendered sound. Its file is read only when it is about to be heard.
class AudioClip final : public Asset {
  ENGINE_TYPE(AudioClip, Asset)

 public:
  using Samples = std::shared_ptr<const std::vector<int16_t>>;

  std::string file;
  int samples = 0;  ///< Of one channel.
  int channels = 1;

  int SampleRate() const;
  /// In seconds.
  double Length() const { return double(samples) / SampleRate(); }

  /// Empty, and logged once, when the file is unusable.
  Samples LoadSamples();

 private:
  Samples _kept;                 ///< A short clip stays in memory,
  Samples::weak_type _borrowed;  ///< and a long one only while it plays.
};

}  // namespace engine
