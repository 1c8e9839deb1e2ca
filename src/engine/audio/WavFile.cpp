/*
 * Reads and writes 16-bit WAV files by copying a fixed header between file and memory. The reader
 * returns the bare values and leaves it to the caller to compare their number with what it
 * expects; the writer puts a new header over the old one each time it adds samples.
 */
#include "engine/audio/WavFile.h"

#include <bit>
#include <cstring>

#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

/// The plain 44-byte header, which is also what the content pipeline writes.
struct WavHeader {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 2;
  std::uint32_t sampleRate = kSampleRate;
  // Two channels of two bytes make 4 bytes a frame.
  std::uint32_t bytesPerSecond = kSampleRate * 4;
  std::uint16_t bytesPerFrame = 4;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;
};
// The struct is copied byte for byte, so padding or another byte order would break the format.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace

std::optional<std::vector<std::int16_t>> ReadWavSamples(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  WavHeader header;
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // A file with further chunks before its samples has no data tag at byte 36 and is refused.
  if (std::memcmp(header.data, "data", 4) != 0 || header.bitsPerSample != 16) return std::nullopt;
  std::vector<std::int16_t> samples(header.dataBytes / 2);
  if (!file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2))) {
    return std::nullopt;
  }
  return samples;
}

WavWriter::WavWriter(const std::filesystem::path& path) : _file(path, std::ios::binary) {
  // Writes a header with no samples, so the file is valid from the start.
  Append({});
}

void WavWriter::Append(std::span<const std::int16_t> samples) {
  _dataBytes += std::uint32_t(samples.size_bytes());
  // The RIFF size leaves out the first 8 of the 44 header bytes: 400 bytes of samples give 436.
  const WavHeader header{.riffBytes = 36 + _dataBytes, .dataBytes = _dataBytes};
  _file.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header);
  _file.seekp(0, std::ios::end)
      .write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size_bytes()));
  _file.flush();
}

}  // namespace engine
