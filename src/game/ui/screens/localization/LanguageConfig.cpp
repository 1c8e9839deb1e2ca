/*
 * Describes the language asset's fields for reflection and turns the device profile into one of
 * the game's languages. The language code picks the entry, and the locale is consulted to tell the
 * two Chinese scripts apart.
 */
#include "game/ui/screens/localization/LanguageConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(LanguageConfig) {
  ENGINE_FIELDS(engineSystemLanguage, id, isDefault, cultureId, additionalLocTags,
                usesAlternateFont);
}

SystemLanguage DeviceLanguage() {
  using enum SystemLanguage;
  static const std::map<std::string, SystemLanguage> byCode = {
      {"en", English},  {"es", Spanish},          {"fr", French},  {"de", German},
      {"it", Italian},  {"pt", Portuguese},       {"ru", Russian}, {"ko", Korean},
      {"ja", Japanese}, {"zh", ChineseSimplified}};

  const platform::DeviceProfile& device = platform::Device::Profile();
  const auto found = byCode.find(device.Language());
  if (found == byCode.end()) return Unknown;
  const auto inLocale = [&](const char* part) { return strings::Contains(device.locale, part); };
  // With the language "zh", a locale such as "zh-TW" gives ChineseTraditional, while "zh-CN"
  // contains none of these parts and stays ChineseSimplified.
  const bool traditional = inLocale("Hant") || inLocale("TW") || inLocale("HK");
  return found->second == ChineseSimplified && traditional ? ChineseTraditional : found->second;
}

}  // namespace quillmoor
