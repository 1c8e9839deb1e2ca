/*
 * Sums voices into interleaved stereo a block at a time, and advances the clock by the frames
 * delivered. Each public method of the mixer takes the one mutex that guards channels, clock and
 * limiter, so these methods must not call each other, and the private steps run with it held. A
 * voice that has ended adds nothing, but stays listed until a new id is set or the mixer is reset.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kReleaseSamples = 128;
constexpr float kGainEasing = 0.004f;        // A sample; a change of volume takes about 5 ms.
constexpr float kLimiterRecovery = 0.0002f;  // A sample; about 100 ms.
constexpr float kCeiling = 31000;

}  // namespace

double Voice::PositionAt(SampleTime time) const {
  // Times before the start count as the start. From start 100 at rate 2, time 150 gives position
  // 100, which a loop of length 80 wraps to 20. An empty clip is not wrapped, as fmod by 0 is not
  // a number.
  const double position = startPosition + double(time > start ? time - start : 0) * rate;
  return loop && length > 0 ? std::fmod(position, length) : position;
}

bool Voice::HasEndedAt(SampleTime time) const { return time >= end || PositionAt(time) >= length; }

SampleTime VoiceMixer::Clock() const {
  const std::lock_guard lock(_mutex);
  return _clock;
}

void VoiceMixer::Set(std::uint64_t id, const Voice& voice) {
  if (!voice.samples) return;
  const std::lock_guard lock(_mutex);
  const auto found = std::ranges::find(_channels, id, &Channel::id);
  if (found != _channels.end()) {
    // The channel keeps its eased gain and filter state, so new values are approached smoothly
    // instead of with a click.
    found->voice = voice;
    return;
  }
  std::erase_if(_channels, [&](const Channel& old) { return old.voice.HasEndedAt(_clock); });
  // A new voice begins at its full gain, so its attack is not softened.
  _channels.push_back({.id = id, .voice = voice, .gain = {voice.leftGain, voice.rightGain}});
}

void VoiceMixer::Release(std::uint64_t id) {
  const std::lock_guard lock(_mutex);
  const auto found = std::ranges::find(_channels, id, &Channel::id);
  if (found == _channels.end()) return;
  Voice& voice = found->voice;
  // A voice already begun gets 128 samples to fade; one still waiting ends before it sounds. The
  // minimum keeps an earlier end, so a second release does not prolong the first.
  voice.end = std::min(voice.end, voice.start < _clock ? _clock + kReleaseSamples : _clock);
}

void VoiceMixer::Mix(std::span<std::int16_t> output) {
  const std::lock_guard lock(_mutex);
  const int frames = int(output.size() / 2);
  _sum.assign(output.size(), 0);
  for (Channel& channel : _channels) Accumulate(channel, frames);
  Limit(output);
  _clock += frames;
}

void VoiceMixer::Skip(SampleTime samples) {
  const std::lock_guard lock(_mutex);
  _clock += samples;
}

void VoiceMixer::Reset() {
  const std::lock_guard lock(_mutex);
  _channels.clear();
  _sum.clear();
  _clock = 0;
  _limiterGain = 1;
}

void VoiceMixer::Accumulate(Channel& channel, int frames) {
  const Voice& voice = channel.voice;
  const std::int16_t* samples = voice.samples->data();
  const float target[2] = {voice.leftGain, voice.rightGain};
  // Clips the block to the voice's life: in a block from 1000, a voice starting at 1200 enters 200
  // frames in.
  const SampleTime first = std::max(_clock, voice.start);
  const SampleTime last = std::min(_clock + frames, voice.end);
  float* sum = _sum.data();

  double position = voice.PositionAt(first);
  for (SampleTime time = first; time < last && position < voice.length; ++time) {
    const int index = int(position);
    // After the last sample a loop blends into its first, and other clips repeat the last, so
    // nothing is read past the data.
    const int next = index + 1 < voice.length ? index + 1 : voice.loop ? 0 : index;
    const float between = float(position - index);
    const SampleTime left = voice.end - time;
    // The ramp follows from the end alone, so scheduled ends fade as releases do: 64 samples
    // before it, the factor is 0.5.
    const float release = left < kReleaseSamples ? float(left) / kReleaseSamples : 1;
    for (int side = 0; side < 2; ++side) {
      const int lane = voice.channels == 2 ? side : 0;
      const float a = samples[index * voice.channels + lane];
      const float b = samples[next * voice.channels + lane];
      channel.filtered[side] += (a + (b - a) * between - channel.filtered[side]) * voice.brightness;
      channel.gain[side] += (target[side] - channel.gain[side]) * kGainEasing;
      sum[(time - _clock) * 2 + side] += channel.filtered[side] * channel.gain[side] * release;
    }
    position += voice.rate;
    if (voice.loop && position >= voice.length) position = std::fmod(position, voice.length);
  }
}

// Turns a pile-up of voices down at once and back up slowly, instead of letting it clip.
void VoiceMixer::Limit(std::span<std::int16_t> output) {
  for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
    const float peak = std::max(std::abs(_sum[i]), std::abs(_sum[i + 1]));
    _limiterGain += (1 - _limiterGain) * kLimiterRecovery;
    // Checked after the recovery step, so the output stays within 16 bits. A peak of 62000 sets
    // the gain to 0.5 for both sides, which keeps the stereo balance.
    if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;
    output[i] = std::int16_t(_sum[i] * _limiterGain);
    output[i + 1] = std::int16_t(_sum[i + 1] * _limiterGain);
  }
}

}  // namespace engine
