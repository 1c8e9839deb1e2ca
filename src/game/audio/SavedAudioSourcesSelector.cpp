/*
 * Keeps the playing effects whose keys are listed in savedAudioSourceNames, so that they can be
 * paused and resumed together. Saving and pausing first drop sources that are gone or silent.
 */
#include "game/audio/SavedAudioSourcesSelector.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SavedAudioSourcesSelector) { ENGINE_FIELDS(savedAudioSourceNames); }

void SavedAudioSourcesSelector::SaveAudioSource(Ref<AudioSource> source,
                                                std::string_view audioKey) {
  if (std::ranges::count(savedAudioSourceNames, audioKey) == 0) return;
  ForgetSilentSources();
  _savedAudioSources.push_back(source);
}

void SavedAudioSourcesSelector::PauseAudioSourceSFX() {
  ForgetSilentSources();
  for (const auto& source : _savedAudioSources) source->Pause();
}

// Does not prune the list, as that would drop any source that does not count as playing while
// paused. The null check covers sources destroyed in the meantime.
void SavedAudioSourcesSelector::UnPauseAudioSourceSFX() {
  for (const auto& source : _savedAudioSources) {
    if (source) source->UnPause();
  }
}

void SavedAudioSourcesSelector::ForgetSilentSources() {
  std::erase_if(_savedAudioSources,
                [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

}  // namespace quillmoor
