#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// A reading of the audio clock, in samples since the game started.
using SampleTime = std::int64_t;

/// One playback of a clip. Its position follows from the clock alone, so a voice that is never
/// mixed still starts, loops and ends on the same sample as one that is.
struct Voice {
  static constexpr SampleTime kNever = std::numeric_limits<SampleTime>::max();

  std::shared_ptr<const std::vector<std::int16_t>> samples;  ///< Empty when nobody listens.
  int channels = 1;
  int length = 0;  ///< In samples of one channel.
  bool loop = false;

  SampleTime start = 0;
  SampleTime end = kNever;
  double startPosition = 0;
  double rate = 1;

  float leftGain = 1;
  float rightGain = 1;
  float brightness = 1;  ///< Coefficient of a low-pass filter; 1 lets everything through.

  double PositionAt(SampleTime time) const;
  bool HasEndedAt(SampleTime time) const;
};

/// Sums voices into a stereo stream and counts the audio clock. The sound device's thread may
/// call `Mix` while the main thread changes the voices.
class VoiceMixer {
 public:
  SampleTime Clock() const;

  /// Starts or changes the voice of this id.
  void Set(std::uint64_t id, const Voice& voice);
  /// Fades the voice out over a few milliseconds, so that it does not click.
  void Release(std::uint64_t id);

  /// Fills interleaved stereo samples and advances the clock by as much.
  void Mix(std::span<std::int16_t> output);
  /// Advances the clock without mixing.
  void Skip(SampleTime samples);
  /// Drops every voice, and starts the clock and the limiter afresh.
  void Reset();

 private:
  struct Channel {
    std::uint64_t id = 0;
    Voice voice;
    float gain[2] = {};
    float filtered[2] = {};
  };

  void Accumulate(Channel& channel, int frames);
  void Limit(std::span<std::int16_t> output);

  mutable std::mutex _mutex;
  std::vector<Channel> _channels;
  std::vector<float> _sum;
  SampleTime _clock = 0;
  float _limiterGain = 1;
};

}  // namespace engine
