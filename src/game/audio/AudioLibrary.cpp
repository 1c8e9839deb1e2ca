/*
 * Readies a source to play a library item and leaves starting it to the caller.
 */
#include "game/audio/AudioLibrary.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(AudioLibraryItem) {
  ENGINE_FIELDS(audioKey, audioClips, isLooping, audioMixerGroup, isPersistent, voiceCount,
                canPauseSFXAudioSource);
}
ENGINE_DESCRIBE(AudioLibrary) { ENGINE_FIELDS(LibraryItems); }

void AudioLibraryItem::LoadFirstClip(AudioSource& source) const {
  source.SetClip(audioClips.empty() ? nullptr : audioClips.front());
  source.loop = isLooping;
  source.output = audioMixerGroup;
}

void AudioLibraryItem::LoadRandomClip(AudioSource& source) const {
  LoadFirstClip(source);
  // With one clip or none, the choice made by LoadFirstClip stands.
  if (audioClips.size() > 1) source.SetClip(Random::Cosmetic().Pick(audioClips));
  // AudioManager finds the sources playing a key by this name, to count or fade them.
  source.SetName(audioKey);
}

}  // namespace quillmoor
