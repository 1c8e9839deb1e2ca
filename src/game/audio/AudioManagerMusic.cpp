// The audio manager's music, ambience and synchronised loops.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {
namespace {

// With _nextStartTime at 90, the next track is scheduled by the first Update after the audio clock
// passes 89.
constexpr double kScheduleAheadSeconds = 1;
constexpr float kSyncFadeSeconds = 1;

double ClipLength(const AudioSource& source) { return source.Clip() ? source.Clip()->Length() : 0; }

}  // namespace

// Drives two jobs that need polling: queuing the next looping track shortly before it is due, and
// finishing a fade-out begun by BeginMusicFadeOut. The end of the fade is recognised by the volume
// reaching 0, not by a timer.
void AudioManager::Update() {
  if (_loopingMusic && Audio::Now() > _nextStartTime - kScheduleAheadSeconds) ScheduleNextTrack();

  if (_isFading && _fadeClosedAudioSource->volume <= 0) {
    _isFading = false;
    // The fade is cancelled before the volume is restored, so it cannot pull the volume down
    // again. The source is then ready for its next use.
    _fadeClosedAudioSource->CancelFade();
    _fadeClosedAudioSource->loop = false;
    _fadeClosedAudioSource->Stop();
    _fadeClosedAudioSource->volume = _audioStartingVolume;
  }
}

// Asking for the current track leaves it playing without a restart. Otherwise the old music stops
// before the new key is looked up, so an unknown key ends in silence with no current track.
void AudioManager::PlayMusic(std::string_view audioKey, bool syncSFXWithMusic,
                             const Keys& syncWithMusicAudioKeys) {
  if (audioKey == _currentMusicTrack) return;
  StopMusic();
  if (!LoadMusic(audioKey, syncSFXWithMusic, syncWithMusicAudioKeys)) return;
  _fadeOpenAudioSource->volume = _audioStartingVolume;
  Play(audioKey, _fadeOpenAudioSource);
  MusicStarted(audioKey, syncSFXWithMusic);
}

void AudioManager::StopMusic() {
  // An empty track name means nothing was started, and then ambience and the synchronised loops
  // are left alone too.
  if (_currentMusicTrack.empty()) return;
  // A fade left running would silence, and then stop, the next music on that source.
  for (const Ref<AudioSource>& source : {_musicAudioSource1, _musicAudioSource2}) {
    source->Stop();
    source->CancelFade();
    source->volume = _audioStartingVolume;
  }
  _isFading = false;
  _ambianceAudioSource->Stop();
  for (const Ref<AudioSource>& source : _syncAudioSources) source->Stop();
  // Without this reset Update would go on scheduling tracks after the stop.
  _loopingMusic.reset();
  _currentMusicTrack.clear();
}

void AudioManager::CrossFader(std::string_view audioKey, float fadeOutSeconds, float fadeInSeconds,
                              bool syncSFXWithMusic, const Keys& syncWithMusicAudioKeys) {
  if (audioKey == _currentMusicTrack) return;
  // With no music to fade out, the new track starts at once on the first source at full volume,
  // and fadeInSeconds is not used.
  if (!BeginMusicFadeOut(fadeOutSeconds)) {
    _fadeOpenAudioSource = _musicAudioSource1;
    return PlayMusic(audioKey, syncSFXWithMusic, syncWithMusicAudioKeys);
  }
  _fadeOpenAudioSource = OtherMusicSource(_fadeClosedAudioSource);
  // The synchronised loops belong to the outgoing music, so they fade over the same time.
  for (const Ref<AudioSource>& source : _syncAudioSources) {
    if (source->IsPlaying()) source->FadeTo(0, fadeOutSeconds);
  }
  CrossFaderRaise(audioKey, fadeInSeconds, syncSFXWithMusic, syncWithMusicAudioKeys);
}

// Raises the new track from silence on _fadeOpenAudioSource, which has to be chosen beforehand. If
// the key is unknown, a fade-out already begun still runs to its end.
void AudioManager::CrossFaderRaise(std::string_view audioKey, float fadeInSeconds,
                                   bool syncSFXWithMusic, const Keys& syncWithMusicAudioKeys) {
  if (audioKey == _currentMusicTrack) return;
  if (!LoadMusic(audioKey, syncSFXWithMusic, syncWithMusicAudioKeys)) return;
  _fadeOpenAudioSource->volume = 0;
  _fadeOpenAudioSource->FadeTo(_audioStartingVolume, fadeInSeconds);
  _fadeOpenAudioSource->Play();
  MusicStarted(audioKey, syncSFXWithMusic);
}

// Fills the sources without starting them, so that the music and its synchronised loops can start
// together afterwards. False means the music key is not in the library.
bool AudioManager::LoadMusic(std::string_view audioKey, bool syncSFXWithMusic,
                             const Keys& syncWithMusicAudioKeys) {
  if (syncSFXWithMusic) {
    for (const std::string& key : syncWithMusicAudioKeys) LoadSyncingAudioSource(key);
  }
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  if (item) item->LoadFirstClip(*_fadeOpenAudioSource);
  return item != nullptr;
}

void AudioManager::MusicStarted(std::string_view audioKey, bool syncSFXWithMusic) {
  if (syncSFXWithMusic) StartSyncSources();
  _currentMusicTrack = audioKey;
}

void AudioManager::FaderDown(float fadeOutSeconds) { BeginMusicFadeOut(fadeOutSeconds); }

// Marks the playing source for Update to stop once it is silent. Looping ends here, since a track
// scheduled during the fade would bring the music back. False means nothing was playing and no
// state has changed.
bool AudioManager::BeginMusicFadeOut(float seconds) {
  const Ref<AudioSource> playing = PlayingMusicSource();
  if (!playing) return false;
  _loopingMusic.reset();
  _isFading = true;
  _fadeClosedAudioSource = playing;
  playing->FadeTo(0, seconds);
  return true;
}

// While both sources play, the first one is given.
Ref<AudioSource> AudioManager::PlayingMusicSource() const {
  if (_musicAudioSource1->IsPlaying()) return _musicAudioSource1;
  return _musicAudioSource2->IsPlaying() ? _musicAudioSource2 : nullptr;
}

Ref<AudioSource> AudioManager::OtherMusicSource(Ref<AudioSource> source) const {
  return source == _musicAudioSource1 ? _musicAudioSource2 : _musicAudioSource1;
}

// Plays the intro now and leaves the following tracks to Update. An unknown intro key returns
// before StopMusic, so the present music goes on.
void AudioManager::QueueMusicWithIntro(const LoopingMusic& music) {
  const AudioLibraryItem* intro = GetLibraryItemForAudioKey(music.introMusicKey);
  if (!intro) return;
  StopMusic();
  intro->LoadFirstClip(*_musicAudioSource1);
  _musicAudioSource1->PlayScheduled(Audio::Now());
  // An intro of 12 seconds started at 100 gives 112, so Update queues the first track once the
  // clock passes 111.
  _nextStartTime = Audio::Now() + ClipLength(*_musicAudioSource1);
  _currentMusicTrack = music.introMusicKey;
  if (music.musicKeys.empty()) return;

  // This pick only decides which track does not come first.
  _currentMusicTrack = Random::Cosmetic().Pick(music.musicKeys);
  if (const AudioLibraryItem* item = GetLibraryItemForAudioKey(_currentMusicTrack)) {
    item->LoadFirstClip(*_musicAudioSource2);
  }
  _musicAudioSource2->volume = _audioStartingVolume;
  // Set last, after StopMusic has cleared it. From here on Update schedules tracks.
  _loopingMusic = music;
}

// Picks a track other than the current one and joins it to the end of what is playing. With keys
// A, B and C and B current, the draw is between A and C; a single key follows itself.
void AudioManager::ScheduleNextTrack() {
  Keys others = _loopingMusic->musicKeys;
  std::erase(others, _currentMusicTrack);
  const std::string key = others.empty() ? _currentMusicTrack : Random::Cosmetic().Pick(others);
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(key);
  // _nextStartTime stays as it was, so the next Update tries again with a new pick.
  if (!item) return;

  const Ref<AudioSource> current =
      _musicAudioSource1->IsPlaying() ? _musicAudioSource1 : _musicAudioSource2;
  const Ref<AudioSource> next = OtherMusicSource(current);
  // The source keeps its own loop setting, whatever loading the clip does to it.
  const bool loop = next->loop;
  item->LoadFirstClip(*next);
  next->loop = loop;

  // Used as a point on the audio clock, not as a length: the current track ends and the next one
  // starts at the same moment.
  const double boundary = GetAudioClipDuration(current);
  current->SetScheduledEndTime(boundary);
  next->PlayScheduled(boundary);
  _currentMusicTrack = key;
  _nextStartTime = Audio::Now() + ClipLength(*next);
}

// StopMusic also stops this source when it has a track to stop, so ambience meant to go with new
// music has to be started after it.
void AudioManager::PlayAmbiance(std::string_view audioKey) {
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  if (!item) return;
  item->LoadFirstClip(*_ambianceAudioSource);
  _ambianceAudioSource->volume = _audioStartingVolume;
  Play(audioKey, _ambianceAudioSource);
}

void AudioManager::LoadSyncingAudioSource(std::string_view audioKey) {
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  if (!item) return;
  for (const Ref<AudioSource>& source : _syncAudioSources) {
    // A source without a clip is a free slot. When none is free, the key is dropped.
    if (source->Clip()) continue;
    item->LoadFirstClip(*source);
    source->CancelFade();
    // The loop starts silent along with the music and is heard only when
    // LinkAndPlaySyncAudioSource raises it, already in step.
    source->volume = 0;
    return;
  }
}

void AudioManager::StartSyncSources() {
  for (const Ref<AudioSource>& source : _syncAudioSources) source->Play();
}

// The loop is not restarted, which would lose its place in the music. It takes on the position of
// the given source and fades in from there.
void AudioManager::LinkAndPlaySyncAudioSource(Ref<AudioSource> positionalSource, int index) {
  const Ref<AudioSource> source = PlayingSyncSource(index);
  if (!source) return;
  source->CopyPlacementFrom(*positionalSource);
  source->FadeTo(1, kSyncFadeSeconds);
}

void AudioManager::StopSyncAudioSource(int index) {
  const Ref<AudioSource> source = PlayingSyncSource(index);
  if (!source) return;
  // Clearing the clip frees the slot for LoadSyncingAudioSource.
  source->SetClip(nullptr);
  source->FadeTo(0, kSyncFadeSeconds);
}

// Gives null for an index out of range, an empty entry or a silent source. With three sources, -1
// and 3 both give null.
Ref<AudioSource> AudioManager::PlayingSyncSource(int index) const {
  if (index < 0 || index >= std::ssize(_syncAudioSources)) return nullptr;
  const Ref<AudioSource> source = _syncAudioSources[index];
  return source && source->IsPlaying() ? source : nullptr;
}

}  // namespace quillmoor
