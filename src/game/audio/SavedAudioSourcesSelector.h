#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Remembers the effects that must fall silent while a level is paused.
class SavedAudioSourcesSelector final : public Asset {
  ENGINE_TYPE(SavedAudioSourcesSelector, Asset)

 public:
  std::vector<std::string> savedAudioSourceNames;

  void SaveAudioSource(Ref<AudioSource> source, std::string_view audioKey);
  void PauseAudioSourceSFX();
  void UnPauseAudioSourceSFX();
  void ClearSavedAudioSourcesSFX() { _savedAudioSources.clear(); }

 private:
  void ForgetSilentSources();

  std::vector<Ref<AudioSource>> _savedAudioSources;
};

}  // namespace quillmoor
