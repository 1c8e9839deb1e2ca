#pragma once

#include <memory>
#include "engine/time/DateTime.h"

namespace sdk {

/// The SDKs' clock, in milliseconds since 1970.
class ITimeFunctions {
 public:
  virtual ~ITimeFunctions() = default;
  virtual int64_t CurrentTimeMillis() const = 0;
  virtual std::optional<int> TimeZoneOffsetSeconds() const { return std::nullopt; }

  uint64_t CurrentTimeMillisUnsigned() const { return static_cast<uint64_t>(CurrentTimeMillis()); }
};

using ClockPtr = std::shared_ptr<ITimeFunctions>;

/// Reads the device's wall clock.
class TimeFunctions final : public ITimeFunctions {
 public:
  explicit TimeFunctions(std::optional<engine::TimeSpan> tzOffset = std::nullopt)
      : _tzOffset(tzOffset) {}

  /// The shared clock without a time zone.
  static ClockPtr Instance();
  static engine::DateTime EpochMillisToDateTime(int64_t millis) {
    return engine::DateTime::FromUnixMilliseconds(millis);
  }

  int64_t CurrentTimeMillis() const override;
  std::optional<int> TimeZoneOffsetSeconds() const override;

 private:
  std::optional<engine::TimeSpan> _tzOffset;
};

/// Whole milliseconds, truncated toward zero.
int64_t WholeMillis(engine::TimeSpan span);
/// Truncated toward zero. A local time is converted first; an unmarked one counts as UTC.
int64_t EpochMillis(engine::DateTime time);
/// Times before 1970 wrap around.
uint64_t EpochMillisUnsigned(engine::DateTime time);

}  // namespace sdk
