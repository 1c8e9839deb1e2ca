/*
 * Works out how loud and how muffled a group is at this moment by walking from it up through its
 * parents. A blend is not stepped: it stores its two ends and its start, and each reading derives
 * the current value from the audio clock.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Audio.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(AudioGroupSettings) { ENGINE_FIELDS(volume, muffling); }
ENGINE_DESCRIBE(AudioMixerGroup) { ENGINE_FIELDS(parent, volume); }
ENGINE_DESCRIBE(AudioMixerSnapshot) { ENGINE_FIELDS(groups); }
ENGINE_DESCRIBE(AudioMixer) { ENGINE_FIELDS(groups, exposedVolumes); }

float AudioMixerGroup::Gain() const {
  const float decibels = volume + Blended().volume;
  // At or below the silence mark the factor is exactly 0, whatever the parents say. Above it, -20
  // dB gives 0.1, and a parent at 0.5 makes that 0.05.
  if (decibels <= kSilence) return 0;
  return std::pow(10.f, decibels / 20) * (parent ? parent->Gain() : 1);
}

float AudioMixerGroup::Muffling() const {
  return std::max(Blended().muffling, parent ? parent->Muffling() : 0);
}

void AudioMixerGroup::BlendTo(AudioGroupSettings settings, float seconds) {
  // Comes first, as it reads the fields set below: a blend interrupted halfway goes on from the
  // value heard then.
  _from = Blended();
  _to = settings;
  _blendStart = Audio::Now();
  _blendSeconds = seconds;
}

AudioGroupSettings AudioMixerGroup::Blended() const {
  if (_blendSeconds <= 0) return _to;
  const float fraction = float((Audio::Now() - _blendStart) / _blendSeconds);
  return {Lerp(_from.volume, _to.volume, fraction), Lerp(_from.muffling, _to.muffling, fraction)};
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  const Shared<AudioMixerGroup> group = exposedVolumes.GetOr(parameter);
  if (group) group->volume = decibels;
  return bool(group);
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const Shared<AudioMixerGroup> group = exposedVolumes.GetOr(parameter);
  return group ? std::optional(group->volume) : std::nullopt;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  for (const auto& group : groups) group->BlendTo(snapshot.groups.GetOr(group->name), seconds);
}

}  // namespace engine
