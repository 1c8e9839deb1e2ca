#pragma once

#include "engine/text/Format.h"
#include "game/Game.h"

namespace quillmoor {

class ILocalizationDataSource;
class LanguageConfig;
class LanguageService;

using LocArgs = std::vector<FormatArg>;

/// A key within a text, and the part of the text that its translation replaces.
struct LocToken {
  std::string unlocalizedToken;
  std::string key;
  std::optional<LocArgs> args;  ///< Without any, the translation is not formatted.
};

/// A text with the keys found in it.
struct LocObj {
  std::string unlocalizedText;
  std::vector<LocToken> tokens;
};

/// Turns a key, or a text with keys in braces ("Win {reward_title,3}"), into the player's language.
/// What has no translation stays as it was written. See docs/texts.md.
class LocalizationService : public Object {
 public:
  LocalizationService(Shared<LanguageService> languageService,
                      Shared<ILocalizationDataSource> localizationDataSource);

  std::string Localize(std::string_view localizationKey, const LocArgs& args = {}) const;
  template <std::convertible_to<FormatArg>... Rest>
  std::string Localize(std::string_view localizationKey, const FormatArg& first,
                       const Rest&... rest) const {
    return Localize(localizationKey, LocArgs{first, rest...});
  }

  // The steps of `Localize`.
  std::string GetLocalizedText(std::string_view text) const;
  std::string GetNonRegexLocalizedText(std::string_view text, const LocArgs& args) const;
  std::string Localize(const LocObj& locObj) const;
  /// Empty when the key has no translation.
  std::string GetValue(const LocToken& token) const;
  std::string QueryLocalizedString(const std::string& key, const LanguageConfig& language) const;
  static bool TextContainsLocKeys(std::string_view text);
  static std::vector<std::string> GetKeyMatchesFromText(std::string_view text);
  static LocToken GetTokenFromMatch(const std::string& match);
  static std::string GetLocKey(std::string_view text);
  static std::optional<LocArgs> GetLocArgs(std::string_view text);
  static LocObj GetLocObj(std::string_view text);
  static LocObj GetNonRegexLocObj(std::string_view text, const LocArgs& args);
  static std::string StripEscapedChars(std::string_view text);

 private:
  Shared<LanguageService> _languageService;
  Shared<ILocalizationDataSource> _localizationDataSource;
};

/// `Localize` on the registered service; the key itself while there is none.
std::string Localized(std::string_view key, const LocArgs& args = {});

/// `Localized("pre_level_level_header", 12)`
template <std::convertible_to<FormatArg>... Rest>
std::string Localized(std::string_view key, const FormatArg& first, const Rest&... rest) {
  return Localized(key, LocArgs{first, rest...});
}

}  // namespace quillmoor
