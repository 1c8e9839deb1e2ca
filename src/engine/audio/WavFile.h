#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The interleaved samples of a 16-bit WAV file, or nothing if it cannot be read.
std::optional<std::vector<std::int16_t>> ReadWavSamples(const std::filesystem::path& path);

/// Writes a 16-bit stereo WAV file that is complete after every `Append`.
class WavWriter {
 public:
  explicit WavWriter(const std::filesystem::path& path);

  bool IsOpen() const { return _file.good(); }
  void Append(std::span<const std::int16_t> samples);

 private:
  std::ofstream _file;
  std::uint32_t _dataBytes = 0;
};

}  // namespace engine
