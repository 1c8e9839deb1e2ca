#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/containers/OrderedMap.h"

namespace engine {

/// What a snapshot does to one group.
struct AudioGroupSettings {
  ENGINE_STRUCT(AudioGroupSettings)

  float volume = 0;    ///< Decibels.
  float muffling = 0;  ///< From 0, clear, to 1, as through a wall.
};

/// A bus that sources and other groups play into.
class AudioMixerGroup final : public Asset {
  ENGINE_TYPE(AudioMixerGroup, Asset)

 public:
  static constexpr float kSilence = -80;

  Shared<AudioMixerGroup> parent;
  float volume = 0;  ///< Decibels, on top of the snapshot's.

  /// The factor by which this group and its parents scale a sound now.
  float Gain() const;
  float Muffling() const;

  void BlendTo(AudioGroupSettings settings, float seconds);

 private:
  AudioGroupSettings Blended() const;

  AudioGroupSettings _from, _to;
  double _blendStart = 0, _blendSeconds = 0;
};

/// A mix to blend to. Groups that it does not name go back to their plain settings.
class AudioMixerSnapshot final : public Asset {
  ENGINE_TYPE(AudioMixerSnapshot, Asset)

 public:
  OrderedMap<std::string, AudioGroupSettings> groups;
};

/// A tree of groups, some of whose volumes are exposed by name.
class AudioMixer final : public Asset {
  ENGINE_TYPE(AudioMixer, Asset)

 public:
  std::vector<Shared<AudioMixerGroup>> groups;
  OrderedMap<std::string, Shared<AudioMixerGroup>> exposedVolumes;

  /// False when nothing is exposed under that name.
  bool SetFloat(const std::string& parameter, float decibels);
  std::optional<float> GetFloat(const std::string& parameter) const;

  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
};

}  // namespace engine
