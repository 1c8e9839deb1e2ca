/*
 * Keeps one day's date and counters in a JSON record that its copies share, and compares days by
 * calendar date, ignoring the time.
 */
#include "game/config/stratification/ActiveDay.h"

#include "game/startup/time/TimeConstants.h"

namespace quillmoor {

constexpr char kMetricsKey[] = "trackedMetricsDataStore";

ActiveDay::ActiveDay(DateTime date, Json record)
    : _record(record.IsObject() ? std::move(record) : Json::Object()) {
  if (!_record.Contains("date")) _record.Set("date", TimeConstants::ToUniversalString(date));
  // Metrics wraps this object, so it must be in the record for increments to be kept there.
  if (!_record[kMetricsKey].IsObject()) _record.Set(kMetricsKey, Json::Object());
}

bool ActiveDay::IsEqual(DateTime date) const {
  const auto own = TimeConstants::TryFromUniversalString(GetDate());
  // A stored date that cannot be parsed matches no day.
  return own && own->Date() == date.Date();
}

ActiveDayTrackedMetrics ActiveDay::Metrics() const {
  return ActiveDayTrackedMetrics(_record[kMetricsKey]);
}

}  // namespace quillmoor
