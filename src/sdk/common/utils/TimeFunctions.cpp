#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

namespace {

int64_t EpochTicks(engine::DateTime time) {
  if (time.Kind() == engine::DateTimeKind::Local) time = time.ToUniversalTime();
  return (time - engine::DateTime::UnixEpoch()).Ticks();
}

}  // namespace

ClockPtr TimeFunctions::Instance() {
  static const ClockPtr instance = std::make_shared<TimeFunctions>();
  return instance;
}

int64_t TimeFunctions::CurrentTimeMillis() const { return EpochMillis(engine::DateTime::UtcNow()); }

std::optional<int> TimeFunctions::TimeZoneOffsetSeconds() const {
  if (!_tzOffset) return std::nullopt;
  return static_cast<int>(_tzOffset->TotalSeconds());
}

int64_t WholeMillis(engine::TimeSpan span) {
  return span.Ticks() / engine::TimeSpan::TicksPerMillisecond;
}

int64_t EpochMillis(engine::DateTime time) {
  return EpochTicks(time) / engine::TimeSpan::TicksPerMillisecond;
}

uint64_t EpochMillisUnsigned(engine::DateTime time) {
  return static_cast<uint64_t>(EpochTicks(time)) / engine::TimeSpan::TicksPerMillisecond;
}

}  // namespace sdk
