#pragma once

#include "game/audio/AudioLibrary.h"

namespace quillmoor {

/// A sound that comes from its object: its own clips at random intervals or, when linked, one of
/// the loops that started with the room's music.
class ProximityAudioSource final : public Component {
  ENGINE_TYPE(ProximityAudioSource, Component)

 public:
  void PlayAudioSource(float delay);
  void StopAudioSource();

  void OnFieldsChanged() override;

 protected:
  void Awake() override;
  void OnDestroy() override { StopAudioSource(); }

 private:
  Routine LinkWhenInStep();
  bool IsSyncSourcePlayingOwnClip() const;
  Routine PlayClips(float delay);
  Shared<AudioClip> NextClip();

  int _syncAudioSourceIndex = 0;
  Ref<AudioSource> _audioSource;
  std::vector<Shared<AudioClip>> _audioClips;
  bool _instantiatedAtBeginning = false;
  bool _linkAndSyncWithAudioManager = false;
  int _playCountLimit = 1;  ///< -1 repeats for ever.
  float _timeTillPlayMin = 1;
  float _timeTillPlayMax = 2;

  RoutineHandle _audioSourceHandler;
  bool _hasPlayed = false;
};

}  // namespace quillmoor
