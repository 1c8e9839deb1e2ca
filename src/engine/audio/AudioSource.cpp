/*
 * Turns the fields of each source into a voice for the mixer and keeps that voice up to date.
 * Every start, also after a pause, goes through StartVoice, which takes a new voice id. StepAll
 * then moves fades on, sends changed gains and rates to the mixer, and stops sources whose clip
 * has run out. Whether a source plays, and where in the clip, is derived from the audio clock, so
 * a voice without samples still runs its course.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// The low-pass coefficient of a fully muffled sound: a cut-off near 350 Hz.
constexpr float kDullest = 0.05f;

std::vector<AudioListener*> listeners;
std::vector<AudioSource*> sources;
// Ids only count up, so a restarted source gets a fresh mixer channel while its previous voice
// fades out under the old id.
uint64_t lastVoiceId = 0;

SampleTime ToSamples(double seconds) { return std::llround(seconds * kSampleRate); }

}  // namespace

ENGINE_DESCRIBE(AudioListener) {}

Ref<AudioListener> AudioListener::Current() {
  return listeners.empty() ? nullptr : listeners.back();
}
void AudioListener::OnEnable() { listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(listeners, this); }

ENGINE_DESCRIBE(AudioSource) {
  type.Field("clip", &AudioSource::_clip);
  ENGINE_FIELDS(output, volume, pitch, loop, playOnAwake, panStereo, spatialBlend, spread,
                rolloffMode, minDistance, maxDistance);
  ENGINE_METHODS(Play, Stop);
}

void AudioSource::OnEnable() {
  sources.push_back(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  std::erase(sources, this);
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::PlayScheduled(double time) {
  Stop();
  if (_clip && IsActiveAndEnabled()) StartVoice(ToSamples(time), 0);
}

void AudioSource::StartVoice(SampleTime start, double position) {
  // A start time already past becomes the mixer's present clock, so the 0 that Play passes means
  // now, and the clip is not entered partway. When nothing is heard the file is not read.
  _voice = {.samples = Audio::IsHeard() ? _clip->LoadSamples() : nullptr,
            .channels = _clip->channels,
            .length = _clip->samples,
            .loop = loop,
            .start = std::max(start, Audio::Mixer().Clock()),
            .startPosition = position,
            .rate = std::max(pitch, 0.f)};
  _voiceId = ++lastVoiceId;
  _state = State::Playing;
  UpdateVoice();
}

void AudioSource::SetScheduledEndTime(double time) {
  // The end belongs to the voice under way; the next start builds a new voice that has none.
  if (!IsPlaying()) return;
  _voice.end = ToSamples(time);
  UpdateVoice();
}

void AudioSource::Stop() {
  if (_state == State::Playing) Audio::Mixer().Release(_voiceId);
  _state = State::Stopped;
  // The mixer holds its own copy of the voice, samples included, so the release can still play
  // out.
  _voice.samples.reset();
  // The volume returns after the release and is not sent to the mixer, so the tail does not swell.
  // A fade without a volume to restore goes on.
  if (_fade && _fade->volumeAfterStop) CancelFade();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _voice.startPosition = _voice.PositionAt(Audio::NowInSamples());
  Audio::Mixer().Release(_voiceId);
  _state = State::Paused;
}

void AudioSource::UnPause() {
  if (_state == State::Paused) StartVoice(0, _voice.startPosition);
}

bool AudioSource::IsPlaying() const {
  return _state == State::Playing && !_voice.HasEndedAt(Audio::NowInSamples());
}

int AudioSource::TimeSamples() const {
  if (_state == State::Paused) return int(_voice.startPosition);
  return IsPlaying() ? int(_voice.PositionAt(Audio::NowInSamples())) : 0;
}

void AudioSource::FadeTo(float target, float seconds) {
  _fade = {.from = volume, .to = target, .seconds = seconds};
}

void AudioSource::FadeOutAndStop(float seconds) {
  // Read before FadeTo replaces the fade. A second fade-out keeps the volume saved by the first,
  // and one that interrupts a fade from 1 to 0.5 gives back 0.5, not the value in between.
  const float fullVolume = _fade ? _fade->volumeAfterStop.value_or(_fade->to) : volume;
  FadeTo(0, seconds);
  _fade->volumeAfterStop = fullVolume;
}

void AudioSource::CancelFade() {
  if (_fade) volume = _fade->volumeAfterStop.value_or(volume);
  _fade.reset();
}

void AudioSource::CopyPlacementFrom(const AudioSource& other) {
  transform->SetPosition(other.transform->Position());
  transform->SetRotation(other.transform->Rotation());
  pitch = other.pitch;
  panStereo = other.panStereo;
  spatialBlend = other.spatialBlend;
  spread = other.spread;
  rolloffMode = other.rolloffMode;
  minDistance = other.minDistance;
  maxDistance = other.maxDistance;
}

void AudioSource::StepAll() {
  for (AudioSource* source : sources) {
    if (source->_fade) source->StepFade();
    // Fades are stepped before this check, so they go on while the source is paused or stopped.
    if (source->_state != State::Playing) continue;
    if (source->IsPlaying()) {
      source->UpdateVoice();
    } else {
      source->Stop();
    }
  }
}

void AudioSource::StepFade() {
  _fade->elapsed += Time::UnscaledDeltaTime();
  if (_fade->elapsed < _fade->seconds) {
    // Squaring what is left makes the change quick at first and gentle at the end: halfway from 1
    // to 0 the volume is already 0.25.
    const float left = 1 - _fade->elapsed / _fade->seconds;
    volume = Lerp(_fade->to, _fade->from, left * left);
  } else if (_fade->volumeAfterStop) {
    Stop();
  } else {
    volume = _fade->to;
    _fade.reset();
  }
}

void AudioSource::UpdateVoice() {
  const double rate = std::max(pitch, 0.f);
  if (_voice.loop != loop || _voice.rate != rate) {
    // The position is start plus elapsed time at a single rate, so a new rate needs a new starting
    // point. Otherwise, 1000 samples in, going from rate 1 to 2 would jump to 2000. The position
    // must be taken before the start and rate are overwritten, and a start still to come stays
    // where it is.
    const SampleTime now = std::max(Audio::Mixer().Clock(), _voice.start);
    _voice.startPosition = _voice.PositionAt(now);
    _voice.start = now;
    _voice.loop = loop;
    _voice.rate = rate;
  }
  if (!_voice.samples) return;
  UpdateGains();
  Audio::Mixer().Set(_voiceId, _voice);
}

void AudioSource::UpdateGains() {
  float gain = Clamp01(volume) * (output ? output->Gain() : 1);
  float pan = panStereo;
  if (const Ref<AudioListener> ear = AudioListener::Current(); ear && spatialBlend > 0) {
    const Vec3 offset = transform->Position() - ear->transform->Position();
    // 1 is fully to the right, -1 fully to the left and 0 straight ahead or behind. A spread of
    // 180 degrees brings the pan to the centre, as the cosine of 90 is 0.
    const float side = glm::dot(Normalized(offset), ear->transform->Right());
    gain *= Lerp(1.f, DistanceGain(Length(offset)), spatialBlend);
    pan = Lerp(pan, side * std::cos(spread / 2 * kDegToRad), spatialBlend);
  }
  // Panning only turns down the far side: at 0.5 the left gets half the gain and the right all of
  // it.
  _voice.leftGain = gain * Clamp01(1 - pan);
  _voice.rightGain = gain * Clamp01(1 + pan);
  _voice.brightness = std::pow(kDullest, output ? output->Muffling() : 0);
}

float AudioSource::DistanceGain(float distance) const {
  if (distance <= minDistance) return 1;
  if (rolloffMode == AudioRolloff::Linear) return InverseLerp(maxDistance, minDistance, distance);
  // Twice the minimum distance halves the gain. Past the maximum it stops falling but is not
  // silent: 1 and 500 leave 0.002.
  return minDistance / Clamp(distance, minDistance, maxDistance);
}

}  // namespace engine
