/*
 * Plays the board's ambience on two sources that take turns: the looping one fades out while the
 * other fades in with the new sound. The initialise call has to come first, since it records the
 * full volume and subscribes to the events that pause and resume both sources; the destroy call
 * undoes the subscriptions. The splitter variant turns counts of splitters into a loop key and
 * hands it to the same cross-fade.
 */
#include "game/audio/ambience/Match3AmbianceAudioComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/ui/hud/settings/InGameSettingsPopout.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {
namespace {

/// The source goes on, silent, to the end of its clip.
void LetDieAway(AudioSource& source, float seconds) {
  source.loop = false;
  source.FadeTo(0, seconds);
}

}  // namespace

ENGINE_DESCRIBE(Match3AmbianceAudioComponent) {
  ENGINE_FIELDS(_match3AmbianceAudioSource1, _match3AmbianceAudioSource2);
}

void Match3AmbianceAudioComponent::InitializeMatch3AmbianceAudioComponent() {
  _fadeOpenMatch3AudioSource = _match3AmbianceAudioSource1;
  // Read before a fade can change it, because later fade-ins rise to this value.
  _audioStartingVolume = _match3AmbianceAudioSource1->volume;
  InGameSettingsPopout::OnInGameSettingsPopoutOpen.Add(this, &Self::PauseSplitterAmbiantEffects);
  InGameSettingsPopout::OnInGameSettingsPopoutClose.Add(this, &Self::UnPauseSplitterAmbiantEffects);
  NivoraExtenderScreen::ExtenderOpened.Add(this, &Self::PauseSplitterAmbiantEffects);
  NivoraExtenderScreen::ExtenderPurchased.Add(this, &Self::UnPauseSplitterAmbiantEffects);
}

void Match3AmbianceAudioComponent::DestroyMatch3AmbianceAudioComponent() {
  RemoveAll(this, InGameSettingsPopout::OnInGameSettingsPopoutOpen,
            InGameSettingsPopout::OnInGameSettingsPopoutClose, NivoraExtenderScreen::ExtenderOpened,
            NivoraExtenderScreen::ExtenderPurchased);
}

void Match3AmbianceAudioComponent::Match3CrossFader(std::string_view audioKey, float fadeOutSeconds,
                                                    float fadeInSeconds) {
  // Changes are refused after TurnOffMatch3AmbianceAudio. An empty key or the recorded one leaves
  // the present sound alone.
  if (!_allowMatch3AudioChanges || audioKey.empty() || audioKey == _currentAudioKeyPlaying) return;
  const Ref<AudioManager> manager = AudioManager::Instance();
  const AudioLibraryItem* item = manager ? manager->GetLibraryItemForAudioKey(audioKey) : nullptr;

  const Ref<AudioSource> closing = LoopingSource();
  const bool closesFirst = closing && closing == _match3AmbianceAudioSource1;
  // The new sound goes to the source that is not closing, and to the first one when nothing plays.
  _fadeOpenMatch3AudioSource =
      closesFirst ? _match3AmbianceAudioSource2 : _match3AmbianceAudioSource1;
  if (!closing) {
    // A source that died away earlier still has volume 0 and may have a fade under way. Both are
    // reset, because this path starts at full volume without a fade-in.
    _fadeOpenMatch3AudioSource->CancelFade();
    _fadeOpenMatch3AudioSource->volume = _audioStartingVolume;
    return PlayMatch3AmbianceSFX(item, _fadeOpenMatch3AudioSource);
  }
  // This happens before the item is checked, so an unknown key still fades the old sound out and
  // leaves silence after it.
  LetDieAway(*closing, fadeOutSeconds);
  Match3CrossFaderRaise(item, audioKey, fadeInSeconds);
}

// Expects _fadeOpenMatch3AudioSource to be chosen already. The key is recorded only once the sound
// has started, so a missing item does not count as playing.
void Match3AmbianceAudioComponent::Match3CrossFaderRaise(const AudioLibraryItem* item,
                                                         std::string_view audioKey, float seconds) {
  if (!item) return;
  item->LoadFirstClip(*_fadeOpenMatch3AudioSource);
  _fadeOpenMatch3AudioSource->volume = 0;
  _fadeOpenMatch3AudioSource->FadeTo(_audioStartingVolume, seconds);
  _fadeOpenMatch3AudioSource->Play();
  _currentAudioKeyPlaying = audioKey;
}

// Draws a random clip of the item, where the cross-fade takes the first.
void Match3AmbianceAudioComponent::PlayMatch3AmbianceSFX(const AudioLibraryItem* item,
                                                         Ref<AudioSource> source) {
  if (!item || !source) return;
  item->LoadRandomClip(*source);
  source->Play();
}

void Match3AmbianceAudioComponent::Match3FaderDown(float fadeOutSeconds) {
  // Forgetting the key lets the same sound be started again later.
  _currentAudioKeyPlaying.clear();
  if (const Ref<AudioSource> closing = LoopingSource()) LetDieAway(*closing, fadeOutSeconds);
}

// During a cross-fade both play, and closing the one that is already dying away would leave the
// other looping for ever.
Ref<AudioSource> Match3AmbianceAudioComponent::LoopingSource() const {
  const Ref<AudioSource> first = _match3AmbianceAudioSource1, second = _match3AmbianceAudioSource2;
  if (!second->IsPlaying()) return first->IsPlaying() ? first : nullptr;
  // With both playing, the first is chosen if it loops or if neither does; the second is chosen
  // only when it alone loops.
  return first->IsPlaying() && (first->loop || !second->loop) ? first : second;
}

// Both sources are faded, as a cross-fade may be under way. The flag then keeps Match3CrossFader
// from starting another sound.
void Match3AmbianceAudioComponent::TurnOffMatch3AmbianceAudio(float fadeOutSeconds) {
  _allowMatch3AudioChanges = false;
  LetDieAway(*_match3AmbianceAudioSource1, fadeOutSeconds);
  LetDieAway(*_match3AmbianceAudioSource2, fadeOutSeconds);
}

// Both are paused because either may be sounding in the middle of a cross-fade.
void Match3AmbianceAudioComponent::PauseSplitterAmbiantEffects() {
  _match3AmbianceAudioSource1->Pause();
  _match3AmbianceAudioSource2->Pause();
}

void Match3AmbianceAudioComponent::UnPauseSplitterAmbiantEffects() {
  _match3AmbianceAudioSource1->UnPause();
  _match3AmbianceAudioSource2->UnPause();
}

ENGINE_DESCRIBE(SplittersMatch3AmbianceAudioComponent) {
  ENGINE_FIELDS(_splitterLargeLoop, _splitterMediumLoop, _splitterSmallLoop, _durationFadeOut,
                _durationFadeIn);
}

void SplittersMatch3AmbianceAudioComponent::SetProperSplitterAudioLoop(int large, int medium,
                                                                       int small) {
  if (large < 1 && medium < 1 && small < 1) return Match3FaderDown(_durationFadeOut);
  // The largest size present decides, however many smaller ones there are: counts of 0, 2 and 5
  // choose the medium loop.
  const std::string& key = large >= 1    ? _splitterLargeLoop
                           : medium >= 1 ? _splitterMediumLoop
                                         : _splitterSmallLoop;
  Match3CrossFader(key, _durationFadeOut, _durationFadeIn);
}

}  // namespace quillmoor
