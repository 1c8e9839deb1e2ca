#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The voices of one mixer group.
class AudioChannelSourceGroup final : public Component {
  ENGINE_TYPE(AudioChannelSourceGroup, Component)

 public:
  Shared<AudioMixerGroup> audioMixerGroup;
  std::vector<Ref<AudioSource>> audioSources;

 protected:
  void Awake() override;

 private:
  int _size = 0;  ///< Sources are made up to this number when it wakes, and never later.
};

}  // namespace quillmoor
