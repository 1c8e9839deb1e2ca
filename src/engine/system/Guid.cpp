/*
 * Makes, reads and writes 128-bit identifiers. Reading strips the text to bare digits, fills the
 * bytes, then writes them back through ToString and compares, which refuses a form that ToString
 * cannot write. New ones draw on the Services stream, which leaves play undisturbed.
 */
#include "engine/system/Guid.h"

#include <fmt/format.h>

#include <charconv>
#include <mutex>

#include "engine/system/Random.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Positions in the finished text, each allowing for the hyphens before it: 13 is 12 digits and one
// hyphen. Inserting must therefore go in ascending order.
constexpr std::array<std::size_t, 4> kHyphenPlaces = {8, 13, 18, 23};
constexpr std::size_t kDigitCount = 32;

}  // namespace

Guid Guid::NewGuid() {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  Guid guid;
  for (std::uint8_t& byte : guid.bytes) byte = Random::Services().NextBits() & 0xFF;
  guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // Version 4: random.
  // The variant bits, 10, make this digit 8, 9, a or b.
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
  return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  const std::string written = strings::ToLower(strings::Trim(text));
  const std::string digits = strings::Replace(strings::Trim(written, "{}"), "-", "");
  if (digits.size() != kDigitCount) return std::nullopt;

  Guid guid;
  for (std::size_t index = 0; index < guid.bytes.size(); ++index) {
    // A pair that is not hex leaves its byte at 0, and the comparison below catches it: "zz" would
    // come back as "00".
    std::from_chars(&digits[index * 2], &digits[index * 2 + 2], guid.bytes[index], 16);
  }
  // Writing it back rejects stray letters and misplaced hyphens alike.
  for (const char* format : {"D", "N", "B"}) {
    if (guid.ToString(format) == written) return guid;
  }
  return std::nullopt;
}

std::string Guid::ToString(std::string_view format) const {
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  if (format == "N") return text;
  for (const std::size_t place : kHyphenPlaces) text.insert(place, "-");
  return format == "B" ? "{" + text + "}" : text;
}

}  // namespace engine
