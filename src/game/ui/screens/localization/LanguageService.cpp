/*
 * Holds the current language, picked at construction from the list of supported ones, and formats
 * dates and times for it. A change is saved to the preferences, stored and then announced through
 * OnLanguageChanged. The formatting methods read the current language at each call and choose
 * between the caller's format and the patterns of the language's own culture.
 */
#include "game/ui/screens/localization/LanguageService.h"

#include "engine/text/Culture.h"
#include "game/startup/boot/Service.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

namespace {

/// The culture whose patterns the language uses; null for the default language and an unknown name.
const Culture* OwnCulture(const LanguageConfig& language) {
  const Culture& culture = Culture::Get(language.cultureId);
  return language.isDefault || culture.name.empty() ? nullptr : &culture;
}

}  // namespace

// Tries the device's language first, then the first entry marked as default, and throws when there
// is neither, so a constructed service has a current language.
LanguageService::LanguageService(LanguageList languages) : _languages(std::move(languages)) {
  auto chosen =
      std::ranges::find(_languages, DeviceLanguage(), &LanguageConfig::engineSystemLanguage);
  if (chosen == _languages.end())
    chosen = std::ranges::find_if(_languages, &LanguageConfig::isDefault);
  if (chosen == _languages.end())
    throw std::invalid_argument("No language is marked as the default");
  SetCurrentLanguage(*chosen);
}

void LanguageService::SetCurrentLanguage(Shared<LanguageConfig> language) {
  // Compares pointers, not ids. In the constructor the current language is still null, so the
  // first choice gets through and is saved.
  if (language == _currentLanguage) return;
  platform::Preferences::SetString(LANGUAGE_KEY, language->id);
  // Stored before the event, so listeners that ask for the current language get the new one.
  _currentLanguage = language;
  OnLanguageChanged(language);
}

std::string LanguageService::GetLocalizedHour(DateTime dateTime, std::string_view format) const {
  const Culture* culture = OwnCulture(*_currentLanguage);
  // Traditional Chinese takes the caller's format here although it has a culture; the full date
  // below uses that culture.
  if (!culture || _currentLanguage->id == "zh-Hant")
    return dateTime.ToString(format, Culture::Current());
  return dateTime.ToString(culture->shortTimePattern, *culture);
}

std::string LanguageService::GetLocalizedFullDateTime(DateTime dateTime,
                                                      std::string_view format) const {
  const Culture* culture = OwnCulture(*_currentLanguage);
  if (!culture) return dateTime.ToString(format, Culture::Current());
  const bool isChinese = _currentLanguage->id == "zh" || _currentLanguage->id == "zh-Hant";
  return dateTime.ToString(isChinese ? culture->longDatePattern + " h:mmtt"
                                     : culture->shortDatePattern + " " + culture->shortTimePattern,
                           *culture);
}

}  // namespace quillmoor
