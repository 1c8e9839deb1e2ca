#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloff { Logarithmic, Linear };

/// The ear that positional sources are heard from: the one enabled last.
class AudioListener final : public Component {
  ENGINE_TYPE(AudioListener, Component)

 public:
  static Ref<AudioListener> Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Plays one clip at a time. Changes to its fields are heard at the end of the frame.
class AudioSource final : public Component {
  ENGINE_TYPE(AudioSource, Component)

 public:
  Shared<AudioMixerGroup> output;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  float panStereo = 0;
  float spatialBlend = 0;  ///< 0 is heard everywhere alike, 1 from the object's place.
  float spread = 0;        ///< Degrees; a wider source pans less.
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

  const Shared<AudioClip>& Clip() const { return _clip; }
  /// Stops what was playing.
  void SetClip(Shared<AudioClip> clip);

  /// From the start, also when it is playing or paused.
  void Play() { PlayScheduled(0); }
  /// Starts on the very sample of that audio-clock time, and counts as playing from now.
  void PlayScheduled(double time);
  void SetScheduledEndTime(double time);
  void Stop();
  void Pause();
  void UnPause();

  /// False while paused.
  bool IsPlaying() const;
  /// The position in the clip.
  int TimeSamples() const;

  /// Eases the volume, in real time, in place of any fade under way.
  void FadeTo(float target, float seconds);
  /// Fades to silence, then stops and gets its volume back.
  void FadeOutAndStop(float seconds);
  void CancelFade();

  /// Takes the other's place, pitch, pan and roll-off.
  void CopyPlacementFrom(const AudioSource& other);

  /// The frame's step.
  static void StepAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Fade {
    float from = 0, to = 0, seconds = 0, elapsed = 0;
    std::optional<float> volumeAfterStop = std::nullopt;
  };

  void StartVoice(SampleTime start, double position);
  void StepFade();
  void UpdateVoice();
  void UpdateGains();
  float DistanceGain(float distance) const;

  Shared<AudioClip> _clip;
  State _state = State::Stopped;
  Voice _voice;
  uint64_t _voiceId = 0;
  std::optional<Fade> _fade;
};

}  // namespace engine
