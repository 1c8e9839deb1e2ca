/*
 * Writes numbers by standard and custom patterns. A value first becomes a Decimal, and scaling,
 * rounding and splitting then work on its digits as text. FormatDecimal sends a letter with an
 * optional precision to Standard and any other pattern to Custom. Integers take D and X on a path
 * of their own, ahead of this. The helpers round before they read the whole part, the sign or the
 * exponent, because rounding can change all three.
 */
#include "engine/text/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace engine::detail {
namespace {

/// A number as decimal digits: 0.`digits` times ten to the power `point`. Rounding these rather
/// than the binary value is what makes 2.675 show as 2.68.
struct Decimal {
  bool IsZero() const { return digits.empty(); }
  // Places outside `digits` read as 0, which lets Whole and Fraction run past either end: 0.05 is
  // "5" with point -1, and its two decimals are "05".
  char DigitAt(int index) const {
    return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
  }
  std::string Whole() const {
    std::string text;
    for (int index = 0; index < point; ++index) text += DigitAt(index);
    return text;
  }
  std::string Fraction(int count) const {
    std::string text;
    for (int index = 0; index < count; ++index) text += DigitAt(point + index);
    return text;
  }
  void Scale(int powerOfTen) {
    // Zero keeps point 0, or Whole would write a zero for each place it was moved.
    if (!IsZero()) point += powerOfTen;
  }
  /// Rounds half away from zero.
  void KeepDigits(int count) {
    // Trailing nines go in a carry, as the zeros they turn into are implied: 1299.7 kept to four
    // digits becomes "13" with point 4. A negative count keeps nothing and gives zero.
    const bool roundsUp = DigitAt(count) >= '5';
    digits.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(digits)));
    digits = strings::TrimEnd(digits, roundsUp ? "9" : "0");
    if (roundsUp && digits.empty()) {
      // Nothing is left to raise, so the carry adds a place: 9.996 to two decimals becomes "1"
      // with point 2, which is 10.00.
      digits = "1";
      ++point;
    } else if (roundsUp) {
      ++digits.back();
    } else if (IsZero()) {
      *this = {};
    }
  }
  void KeepDecimals(int count) { KeepDigits(point + count); }
  std::string Sign() const { return negative ? "-" : ""; }

  bool negative = false;
  std::string digits;  ///< Without zeros at either end.
  int point = 0;
};

Decimal ToDecimal(std::int64_t value) {
  if (value == 0) return {};
  // Trimming the minus from the text, rather than negating, also works for the lowest int64.
  // `point` counts the digits before the zeros go: 1200 is "12" with point 4.
  const std::string digits = strings::TrimStart(std::to_string(value), "-");
  return {value < 0, strings::TrimEnd(digits, "0"), static_cast<int>(digits.size())};
}

template <std::floating_point Real>
Decimal ToDecimal(Real value) {
  if (value == 0) return {};
  std::array<char, 32> buffer{};
  // Gives the shortest digits that read back as the same Real: 2.675 becomes "2.675e+00", so
  // digits "2675" and point 1. The zeroed buffer is longer than the text, which ends the string
  // for Split.
  std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
  const std::vector<std::string> parts = strings::Split(buffer.data(), 'e');
  return {value < 0, strings::Replace(parts[0], ".", ""), strings::ParseInt(parts[1]) + 1};
}

/// A letter and an optional precision, such as "N2".
struct StandardPattern {
  char letter = 'G';
  bool upperCase = true;
  std::optional<int> precision;
};

std::optional<StandardPattern> ReadStandardPattern(std::string_view pattern) {
  if (pattern.empty()) return StandardPattern{};
  const auto letter = static_cast<unsigned char>(pattern[0]);
  const bool digitsFollow = pattern.find_first_not_of("0123456789", 1) == pattern.npos;
  // A precision has two digits at most: "N2" is a standard pattern, while "N100" and "#,##0" go to
  // Custom.
  if (!std::isalpha(letter) || !digitsFollow || pattern.size() > 3) return std::nullopt;
  return StandardPattern{static_cast<char>(std::toupper(letter)), std::isupper(letter) != 0,
                         strings::TryParseInt(pattern.substr(1))};
}

std::string Grouped(std::string whole, const Culture& culture) {
  // Goes from right to left so that an insertion does not shift the places still to come; stopping
  // above 0 keeps "123" free of a leading separator.
  for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, culture.groupSeparator);
  return whole;
}

std::string Fixed(Decimal number, int decimals, bool grouped, const Culture& culture,
                  std::string_view symbol = {}) {
  number.KeepDecimals(decimals);
  // At least one digit, so that 0.5 does not start with the separator.
  const std::string whole = strings::PadLeft(number.Whole(), 1, '0');
  // The sign is read after rounding, which clears it on a zero, so -0.001 to two decimals is
  // "0.00".
  std::string text = number.Sign().append(symbol) + (grouped ? Grouped(whole, culture) : whole);
  if (decimals > 0) text += culture.decimalSeparator + number.Fraction(decimals);
  return text;
}

std::string Scientific(Decimal number, int decimals, bool upperCase, int exponentDigits,
                       const Culture& culture) {
  // Rounding comes first since a carry raises the exponent: 9.99 with one decimal becomes "1" with
  // point 2, so "1.0E+001" with three exponent digits.
  number.KeepDigits(decimals + 1);
  const int exponent = number.IsZero() ? 0 : number.point - 1;
  number.Scale(-exponent);
  return fmt::format("{}{}{:+0{}}", Fixed(number, decimals, false, culture), upperCase ? 'E' : 'e',
                     exponent, exponentDigits + 1);
}

std::string General(Decimal number, const StandardPattern& pattern, const Culture& culture) {
  // Enough for the whole of an int64, and more digits than the shortest form of a double has, so
  // nothing is rounded away without a precision.
  constexpr int kLongestWhole = 19;
  const int precision = pattern.precision.value_or(0) > 0 ? *pattern.precision : kLongestWhole;
  number.KeepDigits(precision);
  const int length = static_cast<int>(number.digits.size());
  // So 0.0001, with point -3, is written out and 0.00001 becomes "1E-05"; 1234 by "G2" has point 4
  // and becomes "1.2E+03".
  if (number.point > precision || number.point < -3) {
    return Scientific(number, length - 1, pattern.upperCase, 2, culture);
  }
  return Fixed(number, std::max(0, length - number.point), false, culture);
}

std::string Standard(Decimal number, const StandardPattern& pattern, const Culture& culture) {
  const int decimals = pattern.precision.value_or(2);
  switch (pattern.letter) {
    case 'C':
      return Fixed(number, decimals, true, culture, culture.currencySymbol);
    case 'E':
      return Scientific(number, pattern.precision.value_or(6), pattern.upperCase, 3, culture);
    case 'F':
      return Fixed(number, decimals, false, culture);
    case 'N':
      return Fixed(number, decimals, true, culture);
    case 'P':
      number.Scale(2);
      return Fixed(number, decimals, true, culture) + (culture.language == "en" ? "%" : " %");
    case 'G':
    case 'R':
      return General(number, pattern, culture);
    default:
      // D and X end here for a float or double, as only the integer path takes them.
      throw FormatError(fmt::format("\"{}\" is not a pattern for this number", pattern.letter));
  }
}

/// One section of a custom pattern. Each list holds the literal text before each digit place.
struct CustomPattern {
  std::vector<std::string> wholePlaces;
  std::vector<std::string> fractionPlaces;
  std::string beforePoint;
  std::string suffix;
  // Whole digits to show at least: the places from the first 0 on, so 1 for "#,##0" and 3 for
  // "#0##".
  int leastWhole = 0;
  // Decimals to show at least: the places up to the last 0, so 2 for ".#0#".
  int leastFraction = 0;
  // The power of ten to apply before rounding, such as 2 for a percent sign.
  int scale = 0;
  bool grouped = false;
};

CustomPattern ReadCustomPattern(std::string_view text) {
  CustomPattern pattern;
  std::string literal;
  bool inFraction = false;
  int commas = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char symbol = text[at];
    const bool isPlace = symbol == '0' || symbol == '#';
    if (isPlace && inFraction) {
      pattern.fractionPlaces.push_back(std::exchange(literal, {}));
      if (symbol == '0') pattern.leastFraction = static_cast<int>(pattern.fractionPlaces.size());
    } else if (isPlace) {
      pattern.wholePlaces.push_back(std::exchange(literal, {}));
      if (symbol == '0' || pattern.leastWhole > 0) ++pattern.leastWhole;
      // A comma between two places groups; one with no place after it stays counted for the scale,
      // so "0,," shows millions.
      if (std::exchange(commas, 0) > 0) pattern.grouped = true;
    } else if (symbol == '.') {
      if (!std::exchange(inFraction, true)) pattern.beforePoint = std::exchange(literal, {});
    } else if (symbol == ',') {
      if (!inFraction && !pattern.wholePlaces.empty()) ++commas;
    } else if (symbol == '\\') {
      literal += text.substr(++at, 1);
    } else if (symbol == '\'' || symbol == '"') {
      // An unclosed quote runs to the end of the pattern. A % in quotes is plain text and does not
      // scale.
      const std::size_t end = std::min(text.find(symbol, at + 1), text.size());
      literal += text.substr(at + 1, end - at - 1);
      at = end;
    } else {
      if (symbol == '%') pattern.scale += 2;
      literal += symbol;
    }
  }
  pattern.scale -= 3 * commas;  // A comma after the last whole place divides by a thousand.
  pattern.suffix = literal;
  return pattern;
}

std::string WholePart(const std::string& digits, const CustomPattern& pattern,
                      const Culture& culture) {
  const auto places = std::ssize(pattern.wholePlaces);
  if (places == 0) return pattern.beforePoint + (pattern.fractionPlaces.empty() ? "" : digits);

  // `power` counts down to the units; digits beyond the pattern follow its first literal.
  std::string text = pattern.wholePlaces.front();
  for (auto power = std::max(places, std::ssize(digits)) - 1; power >= 0; --power) {
    // "00-00" keeps "-" before its third place: 1234 gives "12-34" and 51234 gives "512-34".
    if (power < places - 1) text += pattern.wholePlaces[places - 1 - power];
    if (power >= std::ssize(digits)) continue;
    text += digits[digits.size() - 1 - power];
    if (pattern.grouped && power > 0 && power % 3 == 0) text += culture.groupSeparator;
  }
  return text + pattern.beforePoint;
}

/// Sections part the patterns for positive, negative and zero values.
std::string Custom(Decimal number, std::string_view text, const Culture& culture) {
  const std::vector<std::string> sections = strings::Split(text, ';');
  std::size_t section = number.IsZero() ? 2 : number.negative ? 1 : 0;
  // A missing or empty section falls back to the first.
  if (section >= sections.size() || sections[section].empty()) section = 0;
  const CustomPattern pattern = ReadCustomPattern(sections[section]);

  const int decimals = static_cast<int>(pattern.fractionPlaces.size());
  // Scaling comes before rounding: "0%" makes 0.125 into 12.5 and then 13, where rounding first
  // would leave 0.
  number.Scale(pattern.scale);
  number.KeepDecimals(decimals);
  const std::string whole = strings::PadLeft(number.Whole(), pattern.leastWhole, '0');
  // Optional places drop their zeros and required ones get them back: "0.0##" shows 1.5 as "1.5"
  // and 2 as "2.0".
  const std::string fraction = strings::PadRight(strings::TrimEnd(number.Fraction(decimals), "0"),
                                                 pattern.leastFraction, '0');

  // The section for negative values gets no sign, as its pattern marks them itself: "0;(0)" shows
  // -5 as "(5)".
  std::string result = (section == 0 ? number.Sign() : "") + WholePart(whole, pattern, culture);
  if (!fraction.empty()) result += culture.decimalSeparator;
  for (int place = 0; place < decimals; ++place) {
    result += pattern.fractionPlaces[place];
    if (place < std::ssize(fraction)) result += fraction[place];
  }
  return result + pattern.suffix;
}

std::string FormatDecimal(const Decimal& number, std::string_view pattern, const Culture& culture) {
  const std::optional<StandardPattern> standard = ReadStandardPattern(pattern);
  return standard ? Standard(number, *standard, culture) : Custom(number, pattern, culture);
}

template <class Real>
std::string FormatReal(Real value, std::string_view pattern, const Culture& culture) {
  // to_chars writes these as words without an exponent, which ToDecimal could not split.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return FormatDecimal(ToDecimal(value), pattern, culture);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern, const Culture& culture) {
  // A custom pattern counts as G here, passes both branches and is read again by FormatDecimal.
  const StandardPattern standard = ReadStandardPattern(pattern).value_or(StandardPattern{});
  const int width = std::max(1, standard.precision.value_or(1));
  // The minus takes up width, so it gets one more place: -5 by "D3" is "-005".
  if (standard.letter == 'D') return fmt::format("{:0{}}", value, width + (value < 0 ? 1 : 0));
  if (standard.letter == 'X') {
    // A value that fits in an int shows as 32 bits, so -1 by "X" is FFFFFFFF and not sixteen
    // digits.
    const std::uint64_t bits = std::in_range<int>(value) ? static_cast<std::uint32_t>(value)
                                                         : static_cast<std::uint64_t>(value);
    const std::string hex = fmt::format("{:0{}x}", bits, width);
    return standard.upperCase ? strings::ToUpper(hex) : hex;
  }
  return FormatDecimal(ToDecimal(value), pattern, culture);
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
  return FormatReal(value, pattern, culture);
}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
  return FormatReal(value, pattern, culture);
}

}  // namespace engine::detail
