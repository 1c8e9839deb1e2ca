#pragma once

#include "game/ui/screens/localization/LanguageConfig.h"

namespace quillmoor {

/// Small text helpers of the legacy localization.
class StringExtensions {
 public:
  static std::string UnescapeXML(std::string s);
  /// Throws for an empty text.
  static std::string FirstCharToUpper(std::string_view input);
};

struct LanguagePlugin {
  static SystemLanguage Language() { return DeviceLanguage(); }
};

}  // namespace quillmoor
