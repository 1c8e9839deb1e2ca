/*
 * Holds a length of time as a single signed 64-bit count of ticks, from which all parts, totals
 * and texts are derived. Construction from whole parts is constexpr, while conversion from
 * fractional units is left to the named functions. The formatter at the end lets fmt print a span
 * directly.
 */
#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  // Each constant builds on the one before, up to 864,000,000,000 ticks in a day. They are 64-bit,
  // which widens the int parts multiplied by them.
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number is not silently taken as ticks.
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  // Parts may exceed their usual range or be negative: 90 minutes make an hour and a half. The sum
  // does not saturate, so the days must stay within about 10.6 million.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan MinValue() {
    return TimeSpan(std::numeric_limits<std::int64_t>::min());
  }
  static constexpr TimeSpan MaxValue() {
    return TimeSpan(std::numeric_limits<std::int64_t>::max());
  }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // These round to the millisecond and saturate at the ends of the range, as arithmetic does.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
  static std::optional<TimeSpan> TryParse(std::string_view text);
  /// Throws FormatError.
  static TimeSpan Parse(std::string_view text);
  /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f such as "hh\\:mm".
  std::string ToString(std::string_view pattern = {}) const;

  constexpr std::int64_t Ticks() const { return _ticks; }
  // The plain parts are what remains after the larger units, while the totals express the whole
  // span: 36 hours have Days 1, Hours 12 and TotalHours 36.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;
  /// The absolute value.
  TimeSpan Duration() const;

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator*(double factor) const;
  // Built on operator+, so repeated adding also stops at the end of the range.
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the ticks, and being defaulted it supplies == as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t _ticks = 0;
};

}  // namespace engine

// Inherits the parsing for string_view, so width and alignment work as for text: "{:>12}" pads the
// default form on the left.
template <>
struct fmt::formatter<engine::TimeSpan> : formatter<string_view> {
  auto format(const engine::TimeSpan& value, auto& context) const {
    return formatter<string_view>::format(value.ToString(), context);
  }
};
