#pragma once

#include "engine/text/Format.h"
#include "game/Game.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

enum class ForceLanguagesEnum {
  English,
  Spanish,
  French,
  German,
  Portuguese,
  Italian,
  Russian,
  Korean,
  Japanese,
  CHINESEsimple,
  CHINESEtraditional,
  SpanishCastilian
};

/// The older, comma-separated text table, held by the game manager. It always speaks English; new
/// code uses `LocalizationService`.
class Localization : public Component {
  ENGINE_TYPE(Localization, Component)

 public:
  static inline Event<const std::string&> OnLanguageSet;

  /// The game manager's table, or none.
  static Ref<Localization> Current();

  /// The key itself when it has no text.
  std::string Get(const std::string& key);
  std::string GetFormatted(const std::string& key, const LocArgs& args);
  template <std::convertible_to<FormatArg>... Rest>
  std::string GetFormatted(const std::string& key, const FormatArg& first, const Rest&... rest) {
    return FormatText(key, {first, rest...});
  }
  /// The arguments are keys too.
  template <class... Keys>
  std::string GetFormattedWithParamsLocalization(const std::string& key, const Keys&... keys) {
    return FormatText(key, {Get(FormatValue(keys))...});
  }
  /// With group separators: "1,234,567".
  std::string GetNumberFormatted(std::int64_t number);
  bool ExistsKey(const std::string& key) const;

  bool IsRomanic() const { return isRomanic; }
  const std::string& language() const { return mLanguage; }
  void SetLanguage(const std::string& name);
  static ForceLanguagesEnum GetCurrentLanguage() { return ForceLanguagesEnum::English; }
  void UpdateLanguage();
  /// Falls back to English; false when there is no such column either.
  bool SelectLanguage(const std::string& name);

  void InitComponent(bool debug) { isDebug = debug; }
  const std::string& LoadedText();
  void SetLoadedText(std::string text) { loadedText = std::move(text); }
  bool LoadCSV(std::string_view asset);
  void AddCSV(const std::vector<std::string>& csvLine);
  void Reset();

  std::string systemLanguage;
  std::vector<std::string> knownLanguages;
  bool isDebug = false;  ///< Every lookup gives a placeholder.

 private:
  std::string FormatText(const std::string& key, const LocArgs& args);

  std::unordered_map<std::string, std::vector<std::string>> mDictionary;
  int mLanguageIndex = -1;
  std::string mLanguage;
  std::string loadedText;
  std::string currentCultureInfo;  ///< The culture's name.
  bool isRomanic = true;
  bool localizationHasBeenSet = false;
};

}  // namespace quillmoor
