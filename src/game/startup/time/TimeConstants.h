#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// The game's two text forms of a date.
struct TimeConstants {
  static constexpr int MONTHS_PER_YEAR = 12;
  static constexpr int HOURS_PER_DAY = 24;
  static constexpr int MINUTES_PER_HOUR = 60;
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr char ROUNDTRIP_DATE_FORMAT[] = "O";
  static constexpr char UNIVERSAL_DATE_FORMAT[] = "u";

  /// "2027-01-31T12:00:00.0000000Z"; the ending tells the kind.
  static std::string ToRoundTripString(DateTime dateTime);
  static DateTime FromRoundTripString(std::string_view text, DateTime defaultValue = {});

  /// "2027-01-31 12:00:00Z", written without converting to UTC.
  static std::string ToUniversalString(DateTime dateTime);
  /// Also reads other usual forms. When none fits it reports that and throws `FormatError`.
  static DateTime FromUniversalString(std::string_view timeString);
  static std::optional<DateTime> TryFromUniversalString(std::string_view timeString);
};

/// Dates as numbers.
struct TimeUtils {
  /// Since the Unix epoch, whatever the kind of the value.
  static std::int64_t GetTimeInMilliseconds(DateTime dateTime);
};

}  // namespace quillmoor
