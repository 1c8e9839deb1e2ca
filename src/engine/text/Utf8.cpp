/*
 * Converts text between UTF-8, UTF-32 and UTF-16. Next does the decoding for every function that
 * walks UTF-8, and Append does the encoding for Encode and FromUtf16. On malformed input Next
 * moves one byte and returns U+FFFD, so the loops built on it always advance and resume at the
 * following byte.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
/// The least code point that needs an encoding of each length.
constexpr std::array<char32_t, 5> kLeastOfLength = {0, 0, 0x80, 0x800, kFirstSupplementary};

bool IsScalar(char32_t point) {
  return point <= 0x10FFFF && (point < kFirstHighSurrogate || point > kLastSurrogate);
}

// Stops at the end of the text, so the result is a valid start for substr and a count of npos
// means "to the end".
std::size_t Skip(std::string_view text, std::size_t offset, std::size_t count) {
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return offset;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;

  // The number of leading one bits is the sequence length: 0xC3 gives 2, 0xE2 gives 3. A count of
  // 1 is a continuation byte without a lead. The offset is already past the lead, hence `length -
  // 1` below.
  const int length = std::countl_one(lead);
  if (length < 2 || length > 4 || offset + length - 1 > text.size()) return kReplacement;
  // Masks off the length bits. For 0xC3 0xA9 this leaves 3, and the loop makes it 3 << 6 | 0x29 =
  // 0xE9.
  char32_t point = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    point = point << 6 | (byte & 0x3F);
  }
  // Refuses surrogates, values beyond 0x10FFFF and overlong forms such as 0xC0 0x80, which decodes
  // to 0 although two bytes start at 0x80.
  if (point < kLeastOfLength[length] || !IsScalar(point)) return kReplacement;
  offset += length - 1;
  return point;
}

void Append(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  if (!IsScalar(codePoint)) codePoint = kReplacement;
  int length = 4;
  while (codePoint < kLeastOfLength[length]) --length;
  // The shift places `length` one bits at the top of the low byte, and the cast drops the rest.
  // For 0xE9 the length is 2, so 0xC0 | 3 gives 0xC3.
  text += static_cast<char>(0xFF00 >> length | codePoint >> (6 * (length - 1)));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
  }
}

std::u32string Decode(std::string_view text) {
  std::u32string points;
  for (std::size_t offset = 0; offset < text.size();) points += Next(text, offset);
  return points;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t point : codePoints) Append(text, point);
  return text;
}

bool IsValid(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    // A U+FFFD that is really in the text takes three bytes, while an error moves just one, so the
    // distance tells them apart.
    if (Next(text, offset) == kReplacement && offset == start + 1) return false;
  }
  return true;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
  const std::size_t begin = Skip(text, 0, start);
  return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t point : Decode(text)) {
    if (point < kFirstSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 becomes 0xD83D 0xDE00. Subtracting 0x10000 leaves the low ten bits alone, so the
      // second unit can skip it.
      units += static_cast<char16_t>(kFirstHighSurrogate + ((point - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(kFirstLowSurrogate + (point & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t point = units[at];
    const bool isPair = (point & 0xFC00) == kFirstHighSurrogate && at + 1 < units.size() &&
                        (units[at + 1] & 0xFC00) == kFirstLowSurrogate;
    // The increment consumes the low surrogate too. An unpaired surrogate goes to Append as it is
    // and comes out as U+FFFD.
    if (isPair) point = kFirstSupplementary + ((point & 0x3FF) << 10 | (units[++at] & 0x3FF));
    Append(text, point);
  }
  return text;
}

std::string_view WithoutBom(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace engine::utf8
