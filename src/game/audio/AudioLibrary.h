#pragma once

#include "game/Game.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace quillmoor {

/// How one audio key is played.
struct AudioLibraryItem {
  ENGINE_STRUCT(AudioLibraryItem)

  std::string audioKey;
  std::vector<Shared<AudioClip>> audioClips;
  bool isLooping = false;
  Shared<AudioMixerGroup> audioMixerGroup;
  bool isPersistent = false;
  int voiceCount = 1;
  bool canPauseSFXAudioSource = false;

  /// Gives a source the first clip, the loop flag and the mixer group.
  void LoadFirstClip(AudioSource& source) const;
  /// The same with any clip, and labels the source with the key.
  void LoadRandomClip(AudioSource& source) const;
};

/// The keys of one domain, gathered from the content's .sounds files.
class AudioLibrary final : public Asset {
  ENGINE_TYPE(AudioLibrary, Asset)

 public:
  std::vector<AudioLibraryItem> LibraryItems;
};

}  // namespace quillmoor
