#pragma once

#include <filesystem>

#include "engine/audio/VoiceMixer.h"

namespace engine {

/// The audio clock and where the sound goes: to the device, to a file, or nowhere.
class Audio {
 public:
  /// The audio clock, which stands still within a frame.
  static double Now();
  static SampleTime NowInSamples();

  /// For the game's main function. Without a device the game goes on in silence.
  static void OpenDevice();
  /// Mixes every frame into a WAV file, as the setting "audio.record" does from the start.
  static void Record(const std::filesystem::path& file);

  /// Whether samples are needed at all.
  static bool IsHeard();
  static VoiceMixer& Mixer();
};

}  // namespace engine
