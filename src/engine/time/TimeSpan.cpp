/*
 * Converts lengths of time to and from numbers and text, and does their arithmetic. Results that
 * leave the 64-bit tick range stop at its ends instead of wrapping, whether they come from sums,
 * scaling or the conversions from fractional units. Text goes through the same tokens and scanner
 * as dates, with the sign handled apart from the digits.
 */
#include "engine/time/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/TimePattern.h"

namespace engine {
namespace {

/// `count` units of `ticksEach`, rounded to whole units.
TimeSpan Saturated(double count, std::int64_t ticksEach) {
  // NaN would pass both comparisons below and reach llround, which has no meaningful result for
  // it.
  if (std::isnan(count)) return {};
  // Staying one unit inside the range leaves room for rounding, so the product below cannot
  // overflow. For milliseconds the limit is about 9.22e14.
  const double limit = 0x1p63 / static_cast<double>(ticksEach) - 1;
  if (count >= limit) return TimeSpan::MaxValue();
  if (count <= -limit) return TimeSpan::MinValue();
  return TimeSpan(std::llround(count) * ticksEach);
}

double Ratio(std::int64_t ticks, std::int64_t unit) {
  return static_cast<double>(ticks) / static_cast<double>(unit);
}

/// Reads ":mm[:ss[.fffffff]]", which follows the hours.
std::optional<TimeSpan> ReadClock(detail::TimeScanner& scanner, std::optional<int> hours) {
  if (!hours || !scanner.Accept(":")) return std::nullopt;
  const std::optional<int> minutes = scanner.Number(1, 2);
  const bool hasSeconds = scanner.Accept(":");
  // Without a second colon the seconds are 0, but a colon with no digits after it leaves them
  // empty and fails the read.
  const std::optional<int> seconds = hasSeconds ? scanner.Number(1, 2) : 0;
  const std::optional<std::int64_t> ticks =
      hasSeconds && scanner.Accept(".") ? scanner.Fraction() : 0;
  if (!minutes || !seconds || !ticks) return std::nullopt;
  // Hours stop at 23 because longer spans need the day part: "24:00" is refused and "1.00:00" is
  // read.
  if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  return TimeSpan(*hours, *minutes, *seconds) + TimeSpan(*ticks);
}

std::string WriteToken(TimeSpan length, const detail::TimeToken& token) {
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.count); };
  switch (token.letter) {
    case 'd':
      return padded(length.Days());
    case 'h':
      return padded(length.Hours());
    case 'm':
      return padded(length.Minutes());
    case 's':
      return padded(length.Seconds());
    case 'f':
      return detail::FractionDigits(length.Ticks(), token.count);
    default:
      return token.literal;
  }
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromHours(days * 24); }
TimeSpan TimeSpan::FromHours(double hours) { return FromMinutes(hours * 60); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Saturated(milliseconds, TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  const std::string trimmed = strings::Trim(text);
  detail::TimeScanner scanner(trimmed);
  const bool negative = scanner.Accept("-");
  const std::optional<int> first = scanner.Number(1, 8);
  // The largest span has 10,675,199 days. Checking first keeps the multiplication by TicksPerDay
  // within 64 bits.
  if (!first || *first > MaxValue().Days()) return std::nullopt;

  // The first number counts as days until a colon shows it to be hours: "5" is five days, "5:30"
  // five and a half hours, and "5.5:30" both together.
  std::optional<TimeSpan> span = TimeSpan(*first * TicksPerDay);
  if (scanner.Accept(".")) {
    const std::optional<TimeSpan> clock = ReadClock(scanner, scanner.Number(1, 2));
    span = clock ? std::optional(*span + *clock) : std::nullopt;
  } else if (!scanner.AtEnd()) {
    span = ReadClock(scanner, first);
  }
  if (!span || !scanner.AtEnd()) return std::nullopt;
  // The sign covers the whole span, so "-1.02:00" is minus 26 hours.
  return negative ? -*span : *span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  const std::optional<TimeSpan> span = TryParse(text);
  if (!span) throw FormatError(fmt::format("\"{}\" is not a time span", text));
  return *span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  if (pattern.empty() || pattern == "c") {
    // Builds a custom pattern and calls itself once with it. The minus has to be part of that
    // pattern, because the loop below writes only the magnitude.
    return ToString(fmt::format("{}{}hh:mm:ss{}", _ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                _ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
  }
  std::string text;
  for (const detail::TimeToken& token : detail::SplitTimePattern(pattern, "dhmsf")) {
    text += WriteToken(Duration(), token);
  }
  return text;
}

// Division and remainder round toward zero, so the parts of a negative span are negative or zero:
// minus 90 minutes has Hours -1 and Minutes -30.
int TimeSpan::Days() const { return static_cast<int>(_ticks / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
double TimeSpan::TotalDays() const { return Ratio(_ticks, TicksPerDay); }
double TimeSpan::TotalHours() const { return Ratio(_ticks, TicksPerHour); }
double TimeSpan::TotalMinutes() const { return Ratio(_ticks, TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return Ratio(_ticks, TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const { return Ratio(_ticks, TicksPerMillisecond); }
TimeSpan TimeSpan::Duration() const { return _ticks < 0 ? -*this : *this; }

// Going through the saturating subtraction makes the negative of MinValue the MaxValue; a plain
// minus would overflow.
TimeSpan TimeSpan::operator-() const { return Zero() - *this; }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(_ticks, other._ticks, &sum)) return TimeSpan(sum);
  // A sum overflows only when both signs agree, so the sign of one operand tells which end was
  // passed.
  return other._ticks > 0 ? MaxValue() : MinValue();
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(_ticks, other._ticks, &difference)) return TimeSpan(difference);
  return other._ticks < 0 ? MaxValue() : MinValue();
}

TimeSpan TimeSpan::operator*(double factor) const {
  // The product is a double, so spans above 2^53 ticks, about 28 years, can lose their last ticks.
  // A NaN factor gives zero.
  return Saturated(static_cast<double>(_ticks) * factor, 1);
}

}  // namespace engine
