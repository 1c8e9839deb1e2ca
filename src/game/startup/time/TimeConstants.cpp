/*
 * Writes and reads dates in a round-trip and a universal form, and converts them to milliseconds.
 * Reading the round-trip form falls back to a default, while reading the universal form tries
 * several layouts and can throw.
 */
#include "game/startup/time/TimeConstants.h"

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

std::string TimeConstants::ToRoundTripString(DateTime dateTime) {
  return dateTime.ToString(ROUNDTRIP_DATE_FORMAT);
}

DateTime TimeConstants::FromRoundTripString(std::string_view text, DateTime defaultValue) {
  return DateTime::TryParseExact(text, ROUNDTRIP_DATE_FORMAT, DateTimeStyle::RoundTrip)
      .value_or(defaultValue);
}

std::string TimeConstants::ToUniversalString(DateTime dateTime) {
  return dateTime.ToString(UNIVERSAL_DATE_FORMAT);
}

std::optional<DateTime> TimeConstants::TryFromUniversalString(std::string_view timeString) {
  // The first layout that fits wins: the exact form, then a general parse, then the current
  // culture's short date with its long time. The last depends on the culture set at the time of
  // the call.
  if (const auto exact =
          DateTime::TryParseExact(timeString, UNIVERSAL_DATE_FORMAT, DateTimeStyle::Universal))
    return exact;
  if (const auto usual = DateTime::TryParse(timeString)) return usual;
  const Culture& culture = Culture::Current();
  return DateTime::TryParseExact(timeString,
                                 culture.shortDatePattern + " " + culture.longTimePattern);
}

DateTime TimeConstants::FromUniversalString(std::string_view timeString) {
  if (const auto parsed = TryFromUniversalString(timeString)) return *parsed;
  const std::string message = fmt::format(
      "String was not recognized as a valid DateTime. timeString: {} CurrentCulture: {}",
      timeString, Culture::Current().name);
  // The report is optional, so a missing reporter does not stop the exception below.
  if (const auto reporter = Service::Get<ILogReporter>())
    reporter->ReportNonFatalState("FormatException:", message);
  throw FormatError(message);
}

std::int64_t TimeUtils::GetTimeInMilliseconds(DateTime dateTime) {
  // The division drops any part of a millisecond: 1.9 ms after the epoch gives 1.
  return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

}  // namespace quillmoor
