#pragma once

#include "engine/time/DateTime.h"
#include "game/ui/screens/localization/LanguageConfig.h"

namespace quillmoor {

/// The player's language. Every start chooses it anew from the device's.
class LanguageService : public Object {
 public:
  static constexpr char LANGUAGE_KEY[] = "CurrentLanguageId";

  explicit LanguageService(LanguageList languages);

  const Shared<LanguageConfig>& GetCurrentLanguage() const { return _currentLanguage; }
  const LanguageList& GetAvailableLanguages() const { return _languages; }
  void SetCurrentLanguage(Shared<LanguageConfig> language);

  /// `format` serves the default language; the others use their culture's patterns.
  std::string GetLocalizedHour(DateTime dateTime, std::string_view format) const;
  std::string GetLocalizedFullDateTime(DateTime dateTime, std::string_view format) const;

  Event<Shared<LanguageConfig>> OnLanguageChanged;

 private:
  LanguageList _languages;
  Shared<LanguageConfig> _currentLanguage;
};

}  // namespace quillmoor
