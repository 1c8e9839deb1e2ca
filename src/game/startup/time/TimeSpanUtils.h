#pragma once

#include <string>

#include "engine/time/TimeSpan.h"
#include "game/Game.h"

namespace quillmoor {

/// Short countdown texts in the player's language.
class TimeSpanUtils {
 public:
  /// The two largest units: "1d 0h", "2h", "3m 20s", "59s".
  static std::string FormatTimeSpanToString(TimeSpan timeSpan);
  /// Reads the abbreviations of the units again.
  static void OnLanguageChanged();

 private:
  static void InitStrings();
};

}  // namespace quillmoor
