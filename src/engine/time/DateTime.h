#pragma once

#include <fmt/format.h>

#include "engine/time/TimeSpan.h"

namespace engine {

struct Culture;

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What parsing does with a text that names its zone ("Z" or "+02:00").
enum class DateTimeStyle {
  Local,      ///< Converts to local time. A text without a zone is Unspecified.
  RoundTrip,  ///< "Z" stays UTC, an offset converts to local time, no zone is Unspecified.
  Universal,  ///< Converts to UTC. A text without a zone is taken as UTC.
};

/// A clock reading in ticks of 100 ns since 0001-01-01, and the kind of clock it was read from.
/// Comparing and subtracting ignore the kind. Arithmetic saturates at years 1 and 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static int DaysInMonth(int year, int month);

  /// Reads ISO 8601 dates with "T" or a space, "MM/dd/yyyy [HH:mm:ss [PM]]" and HTTP dates.
  static std::optional<DateTime> TryParse(std::string_view text,
                                          DateTimeStyle style = DateTimeStyle::Local);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                               DateTimeStyle style = DateTimeStyle::Local);
  /// Throws FormatError.
  static DateTime Parse(std::string_view text, DateTimeStyle style = DateTimeStyle::Local);
  /// A standard pattern (O, u, s, R, d, D, t, T, g, G) or a custom one such as "yyyy-MM-dd HH:mm".
  /// The culture is the invariant one unless given; the default pattern is "G".
  std::string ToString(std::string_view pattern = {}) const;
  std::string ToString(std::string_view pattern, const Culture& culture) const;

  constexpr std::int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  /// Midnight of the same day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  /// The same reading with another kind.
  DateTime WithKind(DateTimeKind kind) const;
  /// An unspecified reading is taken as local.
  DateTime ToUniversalTime() const;
  /// An unspecified reading is taken as UTC.
  DateTime ToLocalTime() const;
  /// A local reading is converted first; an unspecified one is taken as UTC.
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;

  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// The device's clock and time zone. It follows the system's until it is set; from then on it
/// moves only with the frames, so that a run can be repeated.
class WallClock {
 public:
  static DateTime UtcNow();
  /// Detaches the clock from the system's.
  static void Set(DateTime utc);
  /// Jumps the clock, as a player changing the date would.
  static void Advance(TimeSpan amount);
  /// Called by the frame loop with the frame's real duration; moves a clock that has been set.
  static void Tick(double seconds);
  /// Back to the system's clock and zone.
  static void Reset();

  /// Takes a name such as "Europe/Oslo", "UTC" or "GMT+02:00"; false when it is unknown.
  static bool SetZone(std::string_view name);
  static std::string ZoneName();
  /// Local time minus UTC, now or at the given moment.
  static TimeSpan UtcOffset();
  static TimeSpan UtcOffset(DateTime moment);
};

}  // namespace engine

template <>
struct fmt::formatter<engine::DateTime> : formatter<string_view> {
  auto format(const engine::DateTime& value, auto& context) const {
    return formatter<string_view>::format(value.ToString("O"), context);
  }
};
