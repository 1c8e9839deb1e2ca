#pragma once

#include "engine/assets/Assets.h"
#include "game/audio/AudioLibrary.h"

namespace engine {
class AudioMixer;
class AudioMixerSnapshot;
}  // namespace engine

namespace quillmoor {

class AudioChannelSourceGroup;
class SavedAudioSourcesSelector;

/// Board music: an intro, then tracks in random order, joined on bar boundaries.
struct LoopingMusic {
  std::string introMusicKey;
  std::vector<std::string> musicKeys;
};

/// Plays every sound of the game by its key; see docs/sound.md. Nothing here fails visibly: an
/// empty or unknown key, or one with no voice to spare, is silent.
class AudioManager final : public Component {
  ENGINE_TYPE(AudioManager, Component)

 public:
  using Keys = std::vector<std::string>;

  static constexpr std::string_view IS_MUSIC_ENABLED_KEY = "dezururu.isMusicEnabled";
  static constexpr std::string_view IS_SFX_ENABLED_KEY = "dezururu.isSFXEnabled";
  static constexpr std::string_view IS_VO_ENABLED_KEY = "dezururu.isVOEnabled";
  static constexpr std::string_view NIVORA_MIXER_LOOKUP_KEY = "NivoraMixer";

  /// Empty until the splash scene has woken.
  static Ref<AudioManager> Instance() { return _instance; }

  /// Plays a key on a pooled source, or plays the source given. Safe without a manager.
  static void Play(std::string_view audioKey, Ref<AudioSource> source = nullptr);

  /// Starts loading the mixer and the libraries.
  void Init();

  // Effects.
  /// A free source, ready to play the key but not playing.
  Ref<AudioSource> GetAudioKeyAudioSource(std::string_view audioKey);
  Ref<AudioSource> FindAudioSourceByName(std::string_view audioKey);
  const AudioLibraryItem* GetLibraryItemForAudioKey(std::string_view audioKey) const;
  int GetVoiceCount(const AudioLibraryItem& item) const;
  bool CanPauseAudioSFX(std::string_view audioKey) const;
  Task<> PlayAudioSFXBackToBack(Keys audioKeys);
  /// Plays the first now and the second a bar later; gives the second's source.
  Ref<AudioSource> QueueSounds(std::string_view first, std::string_view second);
  /// The audio-clock time of the source's next bar boundary.
  double GetAudioClipDuration(Ref<AudioSource> source) const;
  void FadeIn(std::string_view audioKey, float duration);
  /// Fades and stops every source that is playing the key.
  void FadeOut(std::string_view audioKey, float duration);
  void CrossFade(std::string_view fadeInKey, std::string_view fadeOutKey, float duration);
  const Shared<SavedAudioSourcesSelector>& savedAudioSourcesSelector() const {
    return _savedAudioSourcesSelector;
  }

  // Music and ambience. The current track is never restarted.
  void PlayMusic(std::string_view audioKey, bool syncSFXWithMusic = false,
                 const Keys& syncWithMusicAudioKeys = {});
  void StopMusic();
  void CrossFader(std::string_view audioKey, float fadeOutSeconds, float fadeInSeconds,
                  bool syncSFXWithMusic = false, const Keys& syncWithMusicAudioKeys = {});
  void CrossFaderRaise(std::string_view audioKey, float fadeInSeconds,
                       bool syncSFXWithMusic = false, const Keys& syncWithMusicAudioKeys = {});
  void FaderDown(float fadeOutSeconds);
  void QueueMusicWithIntro(const LoopingMusic& music);
  void PlayAmbiance(std::string_view audioKey);
  const std::string& currentMusicTrack() const { return _currentMusicTrack; }

  // Loops that start silently with the music, until a place in the scene claims them.
  void LoadSyncingAudioSource(std::string_view audioKey);
  void LinkAndPlaySyncAudioSource(Ref<AudioSource> positionalSource, int index);
  void StopSyncAudioSource(int index);
  const std::vector<Ref<AudioSource>>& syncAudioSources() const { return _syncAudioSources; }

  // The player's switches, which are stored.
  bool isMusicEnabled() const { return _music.isEnabled; }
  bool isSFXEnabled() const { return _sfx.isEnabled; }
  bool isVOEnabled() const { return _vo.isEnabled; }
  void SetIsMusicEnabled(bool enabled) { Switch(_music, enabled); }
  void SetIsSFXEnabled(bool enabled) { Switch(_sfx, enabled); }
  void SetIsVOEnabled(bool enabled) { Switch(_vo, enabled); }
  void SaveSettings() const;
  void LoadAudioSourceSettings();

  // The mixer. Volumes are decibels.
  void SetMusicVolume(float volume) { SetVolume(_music, volume); }
  void SetSFXVolume(float volume) { SetVolume(_sfx, volume); }
  void SetVOVolume(float volume) { SetVolume(_vo, volume); }
  void MuteMusic() { SetMusicVolume(_suspendThreshold); }
  void MuteSFX() { SetSFXVolume(_suspendThreshold); }
  void MuteVO() { SetVOVolume(_suspendThreshold); }
  void UnmuteMusic() { SetMusicVolume(0); }
  void UnmuteSFX() { SetSFXVolume(0); }
  void UnmuteVO() { SetVOVolume(0); }
  /// Around an advertisement. Channels that the player switched off stay off.
  void TemporarilyMuteAll();
  void TemporarilyUnMuteAll();
  void TransitionToOutOfMovesSnapShot();
  void TransitionToNormalSnapShot();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static constexpr double SECONDS_PER_MINUTE = 60;
  static constexpr int BEATS_PER_MINUTE = 120;
  static constexpr int BEATS_PER_BAR = 2;

  /// Music, effects or voice: one switch and one exposed volume.
  struct Channel {
    std::string_view preferenceKey;
    std::string volumeName;
    bool isEnabled = true;
    bool wasMuted = false;  ///< By `TemporarilyMuteAll`.
  };

  void Switch(Channel& channel, bool enabled);
  void ApplySwitch(const Channel& channel);
  void SetVolume(const Channel& channel, float volume);
  void TransitionTo(const Shared<AudioMixerSnapshot>& snapshot);
  void FollowLevelEvents();

  Ref<AudioChannelSourceGroup> ChannelGroupOf(const AudioLibraryItem& item) const;
  const std::vector<Ref<AudioSource>>& PoolOf(const AudioLibraryItem& item) const;

  Ref<AudioSource> PlayingMusicSource() const;
  Ref<AudioSource> OtherMusicSource(Ref<AudioSource> source) const;
  bool BeginMusicFadeOut(float seconds);
  void ScheduleNextTrack();
  void StartSyncSources();
  /// Readies the sources that keep time with the music, when asked to, and loads the music's
  /// first clip on the source that fades in; false when the library has no such music.
  bool LoadMusic(std::string_view audioKey, bool syncSFXWithMusic,
                 const Keys& syncWithMusicAudioKeys);
  /// Once the music plays: starts the sources that keep time with it and makes it the current one.
  void MusicStarted(std::string_view audioKey, bool syncSFXWithMusic);
  Ref<AudioSource> PlayingSyncSource(int index) const;

  static inline Ref<AudioManager> _instance;

  float _suspendThreshold = -80;
  std::vector<AssetReference> _audioLibraryAssetReferences;
  Shared<AudioMixerSnapshot> _snapShotNormalMix;
  Shared<AudioMixerSnapshot> _snapShotOutOfMovesMix;
  Ref<AudioSource> _musicAudioSource1;
  Ref<AudioSource> _musicAudioSource2;
  Ref<AudioSource> _ambianceAudioSource;
  std::vector<Ref<AudioSource>> _syncAudioSources;
  std::vector<Ref<AudioSource>> _persistentAudioSources;
  std::vector<Ref<AudioChannelSourceGroup>> _nonPersistentAudioSources;
  Shared<SavedAudioSourcesSelector> _savedAudioSourcesSelector;

  Channel _music{IS_MUSIC_ENABLED_KEY, "MXVolume"};
  Channel _sfx{IS_SFX_ENABLED_KEY, "SFXVolume"};
  Channel _vo{IS_VO_ENABLED_KEY, "DXVolume"};
  Shared<AudioMixer> _mainAudioMixer;
  std::map<std::string, AudioLibraryItem, std::less<>> _combinedLibrary;

  std::optional<LoopingMusic> _loopingMusic;
  std::string _currentMusicTrack;
  double _nextStartTime = 0;
  double _barLength = SECONDS_PER_MINUTE / BEATS_PER_MINUTE * BEATS_PER_BAR;
  Ref<AudioSource> _fadeOpenAudioSource;
  Ref<AudioSource> _fadeClosedAudioSource;
  float _audioStartingVolume = 1;
  bool _isFading = false;
};

}  // namespace quillmoor
