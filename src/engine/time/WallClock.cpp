/*
 * Supplies the current time and the local zone for the whole process. The time is either the
 * system clock or a detached value that moves only when told to, plus an offset that applies to
 * both. One mutex guards all of this state, and it is not recursive, so no function may call
 * another that locks while holding it.
 */
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <mutex>

#include "engine/time/DateTime.h"

namespace engine {
namespace {

/// Locked, because the local services read the clock from their own threads.
struct ClockState {
  // Call with the mutex held, and do not keep the reference after releasing it: SetZone and Reset
  // destroy the zone it points to.
  const icu::TimeZone& Zone() {
    if (!zone) zone.reset(icu::TimeZone::createDefault());
    return *zone;
  }

  std::mutex mutex;
  // Empty while the system clock is followed.
  std::optional<DateTime> detached;
  TimeSpan offset;
  std::unique_ptr<icu::TimeZone> zone;
};

ClockState& State() {
  static ClockState& state = *new ClockState;  // Never freed: destructors may ask for the time.
  return state;
}

DateTime SystemTime() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace

DateTime WallClock::UtcNow() {
  const std::scoped_lock lock(State().mutex);
  return (State().detached ? *State().detached : SystemTime()) + State().offset;
}

void WallClock::Set(DateTime utc) {
  // Converted before locking, because a conversion that asks UtcOffset for the zone would
  // otherwise deadlock.
  if (utc.Kind() == DateTimeKind::Local) utc = utc.ToUniversalTime();
  const std::scoped_lock lock(State().mutex);
  State().detached = utc.WithKind(DateTimeKind::Utc);
  State().offset = {};
}

void WallClock::Advance(TimeSpan amount) {
  const std::scoped_lock lock(State().mutex);
  State().offset += amount;
}

void WallClock::Tick(double seconds) {
  const std::scoped_lock lock(State().mutex);
  // Only a detached clock needs frame time; the system clock advances by itself.
  if (State().detached) *State().detached += TimeSpan(TimeSpan::TicksPerSecond) * seconds;
}

void WallClock::Reset() {
  const std::scoped_lock lock(State().mutex);
  State().detached.reset();
  State().offset = {};
  // The next use fetches the default zone again.
  State().zone.reset();
}

bool WallClock::SetZone(std::string_view name) {
  std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(std::string(name))));
  // ICU answers an unrecognised name with its "unknown" zone rather than null. The previous zone
  // then stays in force.
  if (*zone == icu::TimeZone::getUnknown()) return false;
  const std::scoped_lock lock(State().mutex);
  State().zone = std::move(zone);
  return true;
}

std::string WallClock::ZoneName() {
  const std::scoped_lock lock(State().mutex);
  icu::UnicodeString id;
  std::string name;
  return State().Zone().getID(id).toUTF8String(name);
}

TimeSpan WallClock::UtcOffset() { return UtcOffset(UtcNow()); }

TimeSpan WallClock::UtcOffset(DateTime moment) {
  const double milliseconds = (moment - DateTime::UnixEpoch()).TotalMilliseconds();
  // An unspecified time counts as local, so ICU reads the milliseconds as wall time in the zone.
  const bool isLocal = moment.Kind() != DateTimeKind::Utc;
  int32_t standard = 0;
  int32_t daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  const std::scoped_lock lock(State().mutex);
  State().Zone().getOffset(milliseconds, static_cast<UBool>(isLocal), standard, daylight, status);
  return TimeSpan::FromMilliseconds(standard + daylight);
}

}  // namespace engine
