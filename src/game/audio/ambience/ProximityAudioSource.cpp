/*
 * Plays a positional sound in one of two ways. Unlinked, a routine plays the component's own clips
 * with random pauses between them. Linked, it waits until the audio manager's synchronised source
 * plays the same clip as this one, then has that loop placed here and faded in. One routine handle
 * serves both ways, so a new start or a stop ends whatever was waiting.
 */
#include "game/audio/ambience/ProximityAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ProximityAudioSource) {
  ENGINE_FIELDS(_syncAudioSourceIndex, _audioSource, _audioClips, _instantiatedAtBeginning,
                _linkAndSyncWithAudioManager, _playCountLimit, _timeTillPlayMin, _timeTillPlayMax);
  ENGINE_METHODS(PlayAudioSource, StopAudioSource);
}

// The minimum is corrected first because the maximum is measured against it: 3 and 2 become 3 and
// 3, -1 and -3 become 0 and 0.
void ProximityAudioSource::OnFieldsChanged() {
  _timeTillPlayMin = std::max(_timeTillPlayMin, 0.f);
  _timeTillPlayMax = std::max(_timeTillPlayMax, _timeTillPlayMin);
}

void ProximityAudioSource::Awake() {
  if (!_audioSource) return;
  // PlayClips decides when a clip starts and repeats, so the source must do neither by itself.
  _audioSource->playOnAwake = _audioSource->loop = false;
  if (_instantiatedAtBeginning) PlayAudioSource(0);
}

void ProximityAudioSource::PlayAudioSource(float delay) {
  if (_linkAndSyncWithAudioManager) {
    _audioSourceHandler.Stop();
    // The delay is not used here, since the start depends on the music.
    _audioSourceHandler = StartRoutine(LinkWhenInStep());
  } else {
    StopAudioSource();
    _audioSourceHandler = StartRoutine(PlayClips(delay));
  }
}

void ProximityAudioSource::StopAudioSource() {
  if (_linkAndSyncWithAudioManager && AudioManager::Instance()) {
    AudioManager::Instance()->StopSyncAudioSource(_syncAudioSourceIndex);
  }
  if (_audioSourceHandler && _audioSource) _audioSource->Stop();
  _audioSourceHandler.Stop();
}

Routine ProximityAudioSource::LinkWhenInStep() {
  co_await Until([this] { return IsSyncSourcePlayingOwnClip(); });
  AudioManager::Instance()->LinkAndPlaySyncAudioSource(_audioSource, _syncAudioSourceIndex);
}

bool ProximityAudioSource::IsSyncSourcePlayingOwnClip() const {
  const Ref<AudioManager> manager = AudioManager::Instance();
  if (!manager) return false;
  const Ref<AudioSource> source = manager->syncAudioSources().at(_syncAudioSourceIndex);
  return source->IsPlaying() && source->Clip() == _audioSource->Clip();
}

Routine ProximityAudioSource::PlayClips(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // A limit of 2 plays with played at 0 and 1, and a limit of 0 plays nothing. An empty clip list
  // ends the loop before NextClip, which needs at least one clip.
  for (int played = 0; played != _playCountLimit && !_audioClips.empty(); ++played) {
    _audioSource->SetClip(NextClip());
    _audioSource->Play();
    co_await Seconds(_audioSource->Clip()->Length());
    co_await Seconds(Random::Cosmetic().Range(_timeTillPlayMin, _timeTillPlayMax));
  }
  _audioSource->Stop();
}

// The clip played last waits at the end of the list, out of the draw.
Shared<AudioClip> ProximityAudioSource::NextClip() {
  // The first draw covers the whole list. After C has played in A, B, C, the draw is between A and
  // B; drawing A gives C, B, A, so C can come up again next time. A lone clip simply repeats.
  const bool sparesLast = std::exchange(_hasPlayed, true) && _audioClips.size() > 1;
  const size_t index = Random::Cosmetic().Index(_audioClips.size() - (sparesLast ? 1 : 0));
  std::swap(_audioClips[index], _audioClips.back());
  return _audioClips.back();
}

}  // namespace quillmoor
