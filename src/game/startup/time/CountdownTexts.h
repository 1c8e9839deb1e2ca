#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// Clock-like countdown texts. `KelvaneUtils` inherits them.
struct CountdownTexts {
  /// Whole seconds from now until a UTC time; 0 once it has passed.
  static int GetSeconds(DateTime time);

  /// "01:02:05", or only the days from one day on.
  static std::string GetStringFromSeconds(int seconds);
  static std::string GetStringFromTime(DateTime time) {
    return GetStringFromSeconds(GetSeconds(time));
  }

  /// "01:02:05", after the days when there are any.
  static std::string GetPromotionStringFromSeconds(int seconds);
  static std::string GetPromotionStringFromTime(DateTime time) {
    return GetPromotionStringFromSeconds(GetSeconds(time));
  }

  /// The length of a period in days, hours and minutes.
  static std::string GetPeriodStringFromMinutes(int minutes);
};

}  // namespace quillmoor
