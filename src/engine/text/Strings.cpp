/*
 * Searches, trims, splits, joins, pads, parses and hashes UTF-8 text without keeping state between
 * calls. The case functions change ASCII letters only; the bytes of longer characters are 0x80 or
 * above and pass through as they are. Replace is a Split followed by a Join, the parsers trim
 * their input first, and the throwing parsers wrap the optional ones.
 */
#include "engine/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/text/Format.h"
#include "engine/text/Utf8.h"

namespace engine::strings {
namespace {

char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The width counts code points, not bytes, so "é" at width 3 gets two padding characters. The
// lower bound of 0 keeps a text that is already wider from turning into a huge unsigned count.
std::string Padding(std::string_view text, int width, char padding) {
  return std::string(std::max(0, width - static_cast<int>(utf8::Length(text))), padding);
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its
  // plus and fails instead of reading as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  Number value{};
  const std::from_chars_result result = std::from_chars(digits.data(), end, value);
  // std::from_chars stops at the first character it cannot use: "12x" succeeds with 12 but ends
  // before the "x", which the second test catches. Empty and out-of-range input set the error
  // code.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
  const std::optional<Number> value = TryParseNumber<Number>(text);
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

}  // namespace

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == text.npos; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return Contains(ToLower(text), ToLower(part));
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, Lower, Lower);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) letter = Lower(letter);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& letter : result) letter = Upper(letter);
  return result;
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  // When there is nothing but trimmed characters the search gives npos, and substr would throw for
  // that start. The minimum makes it the text's size, which gives an empty string.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  const std::size_t last = text.find_last_not_of(characters);
  return last == text.npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Empty parts must be kept, or neighbouring matches would merge: "a,,b" with "," to ";" gives
  // "a;;b". Inserted text is not searched again, and an empty `from` leaves the text unchanged.
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char padding) {
  return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
  return std::string(text) + Padding(text, width, padding);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty) {
  std::vector<std::string> parts;
  while (true) {
    // An empty separator would match at offset 0 forever, so it counts as not found and the whole
    // text becomes one part.
    const std::size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view part = text.substr(0, end);
    if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
    if (end == text.npos) return parts;
    // A separator at the end leaves an empty rest, which the next round handles as a last part:
    // "a," gives "a" and "".
    text.remove_prefix(end + separator.size());
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses, not contents, so that only the first element goes without a separator
    // even when parts are equal.
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  return TryParseNumber<std::int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text, "an integer"); }
std::int64_t ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text, "an integer");
}
float ParseFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }
double ParseDouble(std::string_view text) { return ParseNumber<double>(text, "a number"); }

std::uint64_t StableHash(std::string_view text, std::uint64_t seed) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  // The unsigned byte keeps values above 0x7F from being sign-extended into the upper bits of the
  // hash. Hashing "b" with the hash of "a" as seed equals hashing "ab", and an empty text returns
  // the seed.
  for (const unsigned char byte : text) seed = (seed ^ byte) * kPrime;
  return seed;
}

}  // namespace engine::strings
