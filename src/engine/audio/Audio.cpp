/*
 * Keeps the audio clock and drives the mixer. Once a frame StepAudio steps the sources, moves the
 * mixer on by the frame's time if there is no device, and then copies the mixer's clock, from
 * which Now answers until the next frame. At shutdown CloseOutput takes the outputs down and sets
 * the clock back to zero.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

struct Output {
  VoiceMixer mixer;
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<WavWriter> recording;
  SampleTime now = 0;
  double frameSeconds = 0;  ///< The sum of the frames that drove the clock.

  Output() {
    if (const auto file = Settings::Find("audio.record")) Record(*file);
  }

  void Record(const std::filesystem::path& file) {
    recording = std::make_unique<WavWriter>(file);
    if (!recording->IsOpen()) Log::Error("Cannot record sound to {}", file.string());
  }

  void AdvanceByFrame() {
    frameSeconds += Time::UnscaledDeltaTime();
    // Rounding the sum and not each frame avoids drift: if a frame spans 800.4 samples, the totals
    // round to 800 and 1601, so two frames take 800 and 801.
    const SampleTime samples = std::llround(frameSeconds * kSampleRate) - now;
    if (!recording) return mixer.Skip(samples);
    std::vector<int16_t> mixed(samples * 2);
    mixer.Mix(mixed);
    recording->Append(mixed);
  }
};

Output& TheOutput() {
  static Output output;
  return output;
}

void StepAudio() {
  Output& output = TheOutput();
  AudioSource::StepAll();
  if (!output.device) output.AdvanceByFrame();
  output.now = output.mixer.Clock();
}

/// The device closes first, so that its thread no longer mixes. Whatever runs after the game
/// hears from an audio clock of its own.
void CloseOutput() {
  Output& output = TheOutput();
  output.device.reset();
  output.recording.reset();
  output.mixer.Reset();
  // Both go to zero together, since AdvanceByFrame subtracts one from the other.
  output.now = 0;
  output.frameSeconds = 0;
}

const FrameSystem kAudio(Phase::Audio, "audio", &StepAudio);
const FrameSystem kAudioShutdown(Phase::Shutdown, "audio", &CloseOutput);

}  // namespace

double Audio::Now() { return double(NowInSamples()) / kSampleRate; }
SampleTime Audio::NowInSamples() { return TheOutput().now; }
bool Audio::IsHeard() { return TheOutput().device || TheOutput().recording; }
VoiceMixer& Audio::Mixer() { return TheOutput().mixer; }
void Audio::Record(const std::filesystem::path& file) { TheOutput().Record(file); }

void Audio::OpenDevice() {
  // A recording also counts as heard, so no device opens beside it and the frames go on driving
  // the mixer.
  if (IsHeard()) return;
  TheOutput().device = SoundDevice::Open(Mixer());
  Application::OnPause.AddOwnerless([](bool paused) {
    // The device is looked up at each call, as it may be missing or closed by then.
    if (TheOutput().device) TheOutput().device->SetPaused(paused);
  });
}

}  // namespace engine
