#pragma once

#include "game/audio/AudioLibrary.h"

namespace quillmoor {

/// Two sources that cross-fade between looping sounds of the board, and pause with the level.
class Match3AmbianceAudioComponent : public Component {
  ENGINE_TYPE(Match3AmbianceAudioComponent, Component)

 public:
  void InitializeMatch3AmbianceAudioComponent();
  void DestroyMatch3AmbianceAudioComponent();

  void Match3CrossFader(std::string_view audioKey, float fadeOutSeconds, float fadeInSeconds);
  void Match3CrossFaderRaise(const AudioLibraryItem* item, std::string_view audioKey,
                             float seconds);
  void PlayMatch3AmbianceSFX(const AudioLibraryItem* item, Ref<AudioSource> source);
  void Match3FaderDown(float fadeOutSeconds);
  /// For the rest of the level.
  void TurnOffMatch3AmbianceAudio(float fadeOutSeconds);

  void PauseSplitterAmbiantEffects();
  void UnPauseSplitterAmbiantEffects();

 private:
  Ref<AudioSource> LoopingSource() const;

  Ref<AudioSource> _match3AmbianceAudioSource1;
  Ref<AudioSource> _match3AmbianceAudioSource2;
  Ref<AudioSource> _fadeOpenMatch3AudioSource;
  std::string _currentAudioKeyPlaying;
  float _audioStartingVolume = 1;
  bool _allowMatch3AudioChanges = true;
};

/// Hums as deep as the largest splitter on the board.
class SplittersMatch3AmbianceAudioComponent final : public Match3AmbianceAudioComponent {
  ENGINE_TYPE(SplittersMatch3AmbianceAudioComponent, Match3AmbianceAudioComponent)

 public:
  /// Takes how many splitters have three, two and one layers.
  void SetProperSplitterAudioLoop(int large, int medium, int small);

 private:
  std::string _splitterLargeLoop;
  std::string _splitterMediumLoop;
  std::string _splitterSmallLoop;
  float _durationFadeOut = 1;
  float _durationFadeIn = 1;
};

}  // namespace quillmoor
