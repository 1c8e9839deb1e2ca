/*
 * Splits patterns into tokens and scans text for the pieces that dates and time spans are made of.
 * The caller passes its own field letters, so one splitter serves both kinds of pattern. The
 * scanner shortens its view of the text only after a read succeeds, which lets callers try one
 * alternative after another.
 */
#include "engine/time/TimePattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/text/Strings.h"
#include "engine/time/TimeSpan.h"

namespace engine::detail {
namespace {

constexpr int kFractionDigits = 7;

}  // namespace

std::vector<TimeToken> SplitTimePattern(std::string_view pattern, std::string_view letters) {
  std::vector<TimeToken> tokens;
  while (!pattern.empty()) {
    const char symbol = pattern[0];
    std::size_t length = 1;
    if (letters.find(symbol) != letters.npos) {
      length = std::min(pattern.find_first_not_of(symbol), pattern.size());
      tokens.push_back({.letter = symbol, .count = static_cast<int>(length)});
    } else if (symbol == '\'' || symbol == '"') {
      // A quote that is never closed runs to the end of the pattern.
      const std::size_t close = std::min(pattern.find(symbol, 1), pattern.size());
      tokens.push_back({.literal = std::string(pattern.substr(1, close - 1))});
      length = close + 1;
    } else if (symbol == '\\') {
      tokens.push_back({.literal = std::string(pattern.substr(1, 1))});
      length = 2;
    } else if (symbol != '%') {  // "%d" only marks a lone letter as a custom pattern.
      tokens.push_back({.literal = {symbol}});
    }
    // The clamp covers an unclosed quote or a final backslash, whose length reaches one past the
    // end.
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return tokens;
}

std::string FractionDigits(std::int64_t ticks, int count) {
  // Ticks must not be negative, which is why TimeSpan passes its magnitude. For example,
  // 12,500,000 ticks leave "2500000", and a count of 3 gives "250".
  return fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, count);
}

bool TimeScanner::Accept(std::string_view literal) {
  if (!strings::StartsWithIgnoreCase(_rest, literal)) return false;
  _rest.remove_prefix(literal.size());
  return true;
}

std::optional<int> TimeScanner::Number(int leastDigits, int mostDigits) {
  // Digits beyond the limit stay for the next read: "0530" read with a limit of 2 gives 5 and
  // leaves "30".
  const std::size_t length = std::min<std::size_t>(DigitCount(), mostDigits);
  if (std::cmp_less(length, leastDigits)) return std::nullopt;
  const std::optional<int> value = strings::TryParseInt(_rest.substr(0, length));
  if (value) _rest.remove_prefix(length);
  return value;
}

std::optional<std::int64_t> TimeScanner::Fraction() {
  const std::string_view digits = _rest.substr(0, DigitCount());
  if (digits.empty()) return std::nullopt;
  _rest.remove_prefix(digits.size());
  // Padding on the right turns the digits into ticks: "5" becomes 5,000,000, half a second. Digits
  // after the seventh are consumed but dropped without rounding.
  return strings::ParseInt(
      strings::PadRight(digits.substr(0, kFractionDigits), kFractionDigits, '0'));
}

std::size_t TimeScanner::DigitCount() const {
  return std::min(_rest.find_first_not_of("0123456789"), _rest.size());
}

}  // namespace engine::detail
