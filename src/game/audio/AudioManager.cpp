/*
 * Turns an audio key into a playing source and holds the mixer's volumes and switches. A key is
 * looked up in _combinedLibrary, its item picks a pool of sources, and the first idle source there
 * is loaded and handed back. The source's name then carries the key, which is how voices are
 * counted and faded later. Awake must have set _instance before the static Play does anything, and
 * keys stay silent until Init's loads have arrived.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Selectable.h"
#include "game/audio/AudioChannelSourceGroup.h"
#include "game/audio/SavedAudioSourcesSelector.h"
#include "game/match3/flow/Match3Logic.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {
namespace {

constexpr float kSnapshotSeconds = 0.5f;

// Both tests are needed, as a source keeps the name of its last key after it stops.
bool IsPlayingKey(const Ref<AudioSource>& source, std::string_view audioKey) {
  return source->IsPlaying() && source->Name() == audioKey;
}

}  // namespace

ENGINE_DESCRIBE(AudioManager) {
  ENGINE_FIELDS(_suspendThreshold, _audioLibraryAssetReferences, _snapShotNormalMix,
                _snapShotOutOfMovesMix, _musicAudioSource1, _musicAudioSource2,
                _ambianceAudioSource, _syncAudioSources, _persistentAudioSources,
                _nonPersistentAudioSources, _savedAudioSourcesSelector);
}

void AudioManager::Awake() {
  // The first manager stays for good; one from a scene loaded later removes its own object before
  // it touches any shared state.
  if (_instance) return Destroy(sceneObject);
  _instance = this;
  sceneObject->KeepAcrossScenes();
  _fadeOpenAudioSource = _musicAudioSource1;
  _fadeClosedAudioSource = _musicAudioSource2;
  _audioStartingVolume = _musicAudioSource1->volume;
  Selectable::OnAnyPressed.Add(this, [] { Play("UI_Click"); });
}

void AudioManager::Init() {
  Assets::Load<AudioMixer>(NIVORA_MIXER_LOOKUP_KEY).Then(this, [this](Shared<AudioMixer> mixer) {
    _mainAudioMixer = mixer;
    // The stored switches can only take effect now, since SetVolume does nothing without a mixer.
    if (mixer) LoadAudioSourceSettings();
  });
  for (const AssetReference& reference : _audioLibraryAssetReferences) {
    if (!reference) continue;
    reference.Load<AudioLibrary>().Then(this, [this](Shared<AudioLibrary> library) {
      if (!library) return;
      // emplace does not overwrite, so a key found in several libraries keeps the item that
      // arrived first.
      for (const auto& item : library->LibraryItems) _combinedLibrary.emplace(item.audioKey, item);
    });
  }
}

void AudioManager::LoadAudioSourceSettings() {
  for (Channel* channel : {&_music, &_sfx, &_vo}) {
    // A switch that was never stored reads as 1, so channels start on.
    channel->isEnabled = platform::Preferences::GetInt(channel->preferenceKey, 1) != 0;
    ApplySwitch(*channel);
  }
  FollowLevelEvents();
}

void AudioManager::FollowLevelEvents() {
  const auto forgetPausableSounds = [this] {
    _savedAudioSourcesSelector->ClearSavedAudioSourcesSFX();
  };
  Match3Logic::OnShowBoard.Add(this, forgetPausableSounds);
  Match3Logic::OnWinGame.Add(this, forgetPausableSounds);
}

// A source passed in is played as it stands, without loading a clip for the key. The key must
// still be given: an empty one plays nothing, and it decides whether the source is saved as
// pausable.
void AudioManager::Play(std::string_view audioKey, Ref<AudioSource> source) {
  if (audioKey.empty() || !_instance) return;
  if (!source) source = _instance->FindAudioSourceByName(audioKey);
  if (!source) return;
  source->Play();
  if (_instance->CanPauseAudioSFX(audioKey)) {
    _instance->_savedAudioSourcesSelector->SaveAudioSource(source, audioKey);
  }
}

Ref<AudioSource> AudioManager::GetAudioKeyAudioSource(std::string_view audioKey) {
  return FindAudioSourceByName(audioKey);
}

// Gives null when voiceCount sources already play the key: with a voiceCount of 2, a third request
// is refused while both still sound. The source returned is not reserved, so until it plays,
// another call may pick it again and load a different clip.
Ref<AudioSource> AudioManager::FindAudioSourceByName(std::string_view audioKey) {
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  if (!item || audioKey.empty() || GetVoiceCount(*item) >= item->voiceCount) return nullptr;
  for (const Ref<AudioSource>& source : PoolOf(*item)) {
    if (source->IsPlaying()) continue;
    item->LoadRandomClip(*source);
    return source;
  }
  return nullptr;
}

// The pointer stays valid while further libraries load, because adding to a std::map does not move
// its elements.
const AudioLibraryItem* AudioManager::GetLibraryItemForAudioKey(std::string_view audioKey) const {
  const auto found = _combinedLibrary.find(audioKey);
  return found == _combinedLibrary.end() ? nullptr : &found->second;
}

int AudioManager::GetVoiceCount(const AudioLibraryItem& item) const {
  const Ref<AudioChannelSourceGroup> group = ChannelGroupOf(item);
  if (!group) return 0;
  return std::ranges::count_if(group->audioSources, [&](const Ref<AudioSource>& source) {
    return IsPlayingKey(source, item.audioKey);
  });
}

// Groups are matched by mixer group name rather than by identity, and an item without a mixer
// group has none.
Ref<AudioChannelSourceGroup> AudioManager::ChannelGroupOf(const AudioLibraryItem& item) const {
  for (const auto& group : _nonPersistentAudioSources) {
    if (item.audioMixerGroup && group->audioMixerGroup->name == item.audioMixerGroup->name) {
      return group;
    }
  }
  return nullptr;
}

const std::vector<Ref<AudioSource>>& AudioManager::PoolOf(const AudioLibraryItem& item) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<Ref<AudioSource>> kNone;
  if (item.isPersistent) return _persistentAudioSources;
  const Ref<AudioChannelSourceGroup> group = ChannelGroupOf(item);
  return group ? group->audioSources : kNone;
}

bool AudioManager::CanPauseAudioSFX(std::string_view audioKey) const {
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  return item && item->canPauseSFXAudioSource;
}

// Takes the keys by value, since the coroutine goes on after the caller's own list may be gone. A
// key with no free source is skipped.
Task<> AudioManager::PlayAudioSFXBackToBack(Keys audioKeys) {
  for (const std::string& key : audioKeys) {
    const Ref<AudioSource> source = FindAudioSourceByName(key);
    if (!source) continue;
    source->Play();
    // The source may be destroyed during the wait, so it is tested before it is asked whether it
    // plays.
    co_await While([source] { return source && source->IsPlaying(); });
    // The manager may be gone as well, and the next turn of the loop would use its members.
    if (IsDestroyed()) co_return;
  }
}

Ref<AudioSource> AudioManager::QueueSounds(std::string_view first, std::string_view second) {
  const Ref<AudioSource> opening = FindAudioSourceByName(first);
  if (!opening) return nullptr;
  // Scheduled before the second search, because a search passes over only those sources that
  // report they are playing.
  opening->PlayScheduled(Audio::Now());
  const Ref<AudioSource> following = FindAudioSourceByName(second);
  if (following) following->PlayScheduled(GetAudioClipDuration(opening));
  return following;
}

// Returns a moment on the audio clock, not a length. A bar is 60 / 120 * 2 = 1 second, so a source
// 2.3 seconds in gives now plus 0.7. Exactly on a boundary it gives a whole bar, so a clip that
// has just begun is followed one second later.
double AudioManager::GetAudioClipDuration(Ref<AudioSource> source) const {
  if (!source) throw std::invalid_argument("Audio Source is null in GetAudioClipDuration");
  const double position = double(source->TimeSamples()) / kSampleRate;
  return Audio::Now() + _barLength - std::fmod(position, _barLength);
}

void AudioManager::FadeIn(std::string_view audioKey, float duration) {
  const Ref<AudioSource> source = FindAudioSourceByName(audioKey);
  if (!source) return;
  // Remembers the source's volume as the target and silences it before it starts, so the fade
  // rises from zero.
  const float target = std::exchange(source->volume, 0);
  source->FadeTo(target, duration);
  source->Play();
}

void AudioManager::FadeOut(std::string_view audioKey, float duration) {
  const AudioLibraryItem* item = GetLibraryItemForAudioKey(audioKey);
  if (!item) return;
  for (const Ref<AudioSource>& source : PoolOf(*item)) {
    if (IsPlayingKey(source, audioKey)) source->FadeOutAndStop(duration);
  }
}

void AudioManager::CrossFade(std::string_view fadeInKey, std::string_view fadeOutKey,
                             float duration) {
  // Fading out comes first: if both keys are the same, the other order would also stop the source
  // that had just been started.
  FadeOut(fadeOutKey, duration);
  FadeIn(fadeInKey, duration);
}

void AudioManager::SaveSettings() const {
  for (const Channel* channel : {&_music, &_sfx, &_vo}) {
    platform::Preferences::SetInt(channel->preferenceKey, channel->isEnabled ? 1 : 0);
  }
}

void AudioManager::Switch(Channel& channel, bool enabled) {
  channel.isEnabled = enabled;
  SaveSettings();
  ApplySwitch(channel);
}

void AudioManager::ApplySwitch(const Channel& channel) {
  // On is 0 decibels, the unchanged level; off is the threshold, -80 unless the scene sets
  // another.
  SetVolume(channel, channel.isEnabled ? 0 : _suspendThreshold);
}

void AudioManager::SetVolume(const Channel& channel, float volume) {
  if (_mainAudioMixer) _mainAudioMixer->SetFloat(channel.volumeName, volume);
}

void AudioManager::TemporarilyMuteAll() {
  for (Channel* channel : {&_music, &_sfx, &_vo}) {
    if (!channel->isEnabled) continue;
    // Marks only channels that are on, so that unmuting leaves the others alone.
    channel->wasMuted = true;
    SetVolume(*channel, _suspendThreshold);
  }
}

void AudioManager::TemporarilyUnMuteAll() {
  for (Channel* channel : {&_music, &_sfx, &_vo}) {
    // Clears the mark, so unmuting without a mute does nothing. ApplySwitch reads the current
    // switch, so a channel turned off in the meantime stays off.
    if (std::exchange(channel->wasMuted, false)) ApplySwitch(*channel);
  }
}

void AudioManager::TransitionToOutOfMovesSnapShot() { TransitionTo(_snapShotOutOfMovesMix); }
void AudioManager::TransitionToNormalSnapShot() { TransitionTo(_snapShotNormalMix); }

void AudioManager::TransitionTo(const Shared<AudioMixerSnapshot>& snapshot) {
  // Does nothing when the snapshot is not set or the mixer has not loaded yet.
  if (snapshot && _mainAudioMixer) _mainAudioMixer->TransitionTo(*snapshot, kSnapshotSeconds);
}

}  // namespace quillmoor
