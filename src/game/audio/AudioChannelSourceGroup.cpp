/*
 * Tops up the group's sources to _size when it wakes, counting those already listed and putting
 * each new one on its own "Voice" object.
 */
#include "game/audio/AudioChannelSourceGroup.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AudioChannelSourceGroup) { ENGINE_FIELDS(audioMixerGroup, audioSources, _size); }

void AudioChannelSourceGroup::Awake() {
  while (std::ssize(audioSources) < _size) {
    audioSources.push_back(SceneObject::Create("Voice", transform)->AddComponent<AudioSource>());
  }
}

}  // namespace quillmoor
