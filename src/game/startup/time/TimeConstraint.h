#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// A moment from which something applies. In content: `{"start": "2027-01-31T12:00:00.0000000Z"}`.
/// A text that is not in the round-trip form reads as the earliest date. Comparisons ignore the
/// kinds, so the caller's clock decides the meaning.
struct DateConstraint {
  ENGINE_STRUCT(DateConstraint)

  /// From the device's local now.
  DateConstraint();
  explicit DateConstraint(std::string startText);
  explicit DateConstraint(DateTime from);

  bool IsStarted(DateTime now) const { return now >= startTime; }

  /// Relabels a time without a kind as local, without shifting it.
  static DateTime ConvertUnspecifiedTimeToLocal(DateTime time);
  void ConvertUnspecifiedTimesToLocal() { startTime = ConvertUnspecifiedTimeToLocal(startTime); }

  /// Parses the text again.
  void OnAfterDeserialize();
  void ReadFrom(const Json& json, ReadContext& context);

  std::string start;
  DateTime startTime;
};

/// A period that includes both its ends, written and compared like a `DateConstraint`.
struct TimeConstraint {
  ENGINE_STRUCT(TimeConstraint)

  TimeConstraint();
  TimeConstraint(std::string startText, std::string endText);
  TimeConstraint(DateTime from, DateTime until);

  bool IsStarted(DateTime now) const { return now >= startTime; }
  bool IsEnded(DateTime now) const { return now > endTime; }
  bool IsInRange(DateTime now) const { return IsStarted(now) && !IsEnded(now); }

  void ConvertUnspecifiedTimesToLocal();

  void OnAfterDeserialize();
  void ReadFrom(const Json& json, ReadContext& context);

  std::string start;
  std::string end;
  DateTime startTime;
  DateTime endTime;
};

}  // namespace quillmoor
