#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class VoiceMixer;

/// The speakers. While this lives, their thread pulls samples from a mixer.
class SoundDevice {
 public:
  /// Gives nothing, with a warning, when the machine has no sound.
  static std::unique_ptr<SoundDevice> Open(VoiceMixer& mixer);

  explicit SoundDevice(std::uint32_t id) : _id(id) {}
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  void SetPaused(bool paused);

 private:
  std::uint32_t _id;
};

}  // namespace engine
