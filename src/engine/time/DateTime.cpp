/*
 * Does calendar arithmetic on a single tick count, leaving the conversion between day numbers and
 * dates to std::chrono. Year, month, day and time of day are worked out from the ticks at each
 * call. Additions pass through AddTicks into the tick constructor, whose clamp makes them
 * saturate, whereas the calendar constructor throws. The current time and the zone offsets come
 * from WallClock.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01. std::chrono counts from the later date and the ticks from
// the earlier, so conversions shift by this.
constexpr int kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::TicksPerDay;
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int kLastYear = 9999;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
  // The constructors keep ticks from being negative, so the division rounds down to the day.
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - kUnixEpochDay));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int least, int most) {
    return value >= least && value <= most;
  };
  // The month must be tested before the day, because DaysInMonth throws for a month outside 1 to
  // 12.
  return within(year, 1, kLastYear) && within(month, 1, 12) &&
         within(day, 1, DateTime::DaysInMonth(year, month)) && within(hour, 0, 23) &&
         within(minute, 0, 59) && within(second, 0, 59);
}

std::int64_t UnitsSinceEpoch(DateTime time, std::int64_t ticksEach) {
  if (time.Kind() == DateTimeKind::Local) time = time.ToUniversalTime();
  // Dividing before subtracting rounds towards the past: half a second before the epoch gives -1
  // second, where dividing the difference would give 0.
  return time.Ticks() / ticksEach - kUnixEpochTicks / ticksEach;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month,
                                        day, hour, minute, second));
  }
  // Needs the check above: std::chrono would carry 30 February 2023 over to 2 March without
  // complaint.
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  _ticks = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::TicksPerDay +
           TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("There is no month {}", month));
  const std::chrono::day last = (std::chrono::year(year) / month / std::chrono::last).day();
  return static_cast<int>(static_cast<unsigned>(last));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }
// The difference from 1 January is 0 on that day, hence the added one.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// Day 0 gives 1, which is Monday in an enum that starts at Sunday; day 6 wraps to 0.
DayOfWeek DateTime::DayOfWeek() const {
  // The calendar began on a Monday.
  return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Subtraction goes through AddTicks, so the kind is kept.
DateTime DateTime::Date() const { return *this - TimeOfDay(); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
DateTime DateTime::WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // Marking the reading as local first makes an unspecified one look up its offset as local time.
  // Subtraction keeps the old kind, so the result must be marked as UTC. With an offset of two
  // hours, 12:00 becomes 10:00.
  return (*this - WallClock::UtcOffset(WithKind(DateTimeKind::Local))).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return (*this + WallClock::UtcOffset(WithKind(DateTimeKind::Utc))).WithKind(DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
  return UnitsSinceEpoch(*this, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  return UnitsSinceEpoch(*this, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  return DateTime((TimeSpan(_ticks) + TimeSpan(ticks)).Ticks(), _kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return *this + TimeSpan::FromMilliseconds(milliseconds);
}
DateTime DateTime::AddSeconds(double seconds) const {
  return *this + TimeSpan::FromSeconds(seconds);
}
DateTime DateTime::AddMinutes(double minutes) const {
  return *this + TimeSpan::FromMinutes(minutes);
}
DateTime DateTime::AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
DateTime DateTime::AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

DateTime DateTime::AddMonths(int months) const {
  // Months counted from January of year 0, so one division gives the year and its remainder the
  // month. January 2024 minus one is 24287, which is year 2023, remainder 11: December. The 64-bit
  // sum cannot overflow for any int.
  const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
  // Index 12 is January of year 1, the earliest month there is.
  if (index < 12) return MinValue().WithKind(_kind);
  if (index / 12 > kLastYear) return MaxValue().WithKind(_kind);
  const auto year = static_cast<int>(index / 12);
  const auto month = static_cast<int>(index % 12) + 1;
  // 31 January plus one month gives the last day of February, so taking the month off again need
  // not lead back to the same day.
  const int day = std::min(Day(), DaysInMonth(year, month));
  // The constructor takes whole seconds only; adding the time of day also restores the fraction.
  return DateTime(year, month, day).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
  // The clamp keeps the product within an int. It changes no result, since 9999 years either way
  // already leaves the range from any date.
  return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12);
}

}  // namespace engine
