/*
 * Turns a key, or a text with keys in braces, into the current language. Either form is first made
 * into a LocObj, a text with the tokens to replace, and one shared loop then looks up, formats and
 * substitutes them. Escapes are resolved last, on the finished text. The current language is read
 * at each lookup, so a change of language affects the next call without any refresh here.
 */
#include "game/ui/screens/localization/LocalizationService.h"

#include "engine/text/Culture.h"
#include "engine/text/Strings.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/LocalizationDataSources.h"

namespace quillmoor {

LocalizationService::LocalizationService(Shared<LanguageService> languageService,
                                         Shared<ILocalizationDataSource> localizationDataSource)
    : _languageService(std::move(languageService)),
      _localizationDataSource(std::move(localizationDataSource)) {}

// The arguments serve a plain key. In a text with braces, each key takes the arguments written
// inside its own braces, and `args` is not used.
std::string LocalizationService::Localize(std::string_view localizationKey,
                                          const LocArgs& args) const {
  return StripEscapedChars(TextContainsLocKeys(localizationKey)
                               ? GetLocalizedText(localizationKey)
                               : GetNonRegexLocalizedText(localizationKey, args));
}

std::string LocalizationService::GetLocalizedText(std::string_view text) const {
  return Localize(GetLocObj(text));
}

std::string LocalizationService::GetNonRegexLocalizedText(std::string_view text,
                                                          const LocArgs& args) const {
  return Localize(GetNonRegexLocObj(text, args));
}

std::string LocalizationService::Localize(const LocObj& locObj) const {
  std::string result = locObj.unlocalizedText;
  for (const LocToken& token : locObj.tokens) {
    const std::string value = GetValue(token);
    // Skipping an empty value leaves the key or the braces in the text as written. An empty token,
    // which an empty input produces, gives nothing to search for.
    if (value.empty() || token.unlocalizedToken.empty()) continue;
    result = strings::Replace(result, token.unlocalizedToken, value);
  }
  return result;
}

std::string LocalizationService::GetValue(const LocToken& token) const {
  const std::string value =
      QueryLocalizedString(token.key, *_languageService->GetCurrentLanguage());
  // Without arguments the value is returned as it is. A plain key carries a list even when that is
  // empty, so its text does go through formatting.
  if (!token.args) return value;
  try {
    return FormatList(Culture::Current(), value, *token.args);
  } catch (const FormatError&) {
    return value;  // Some callers ask for a pattern, and fill it in themselves.
  }
}

std::string LocalizationService::QueryLocalizedString(const std::string& key,
                                                      const LanguageConfig& language) const {
  return _localizationDataSource->GetLocalizedString(language, key).value_or("");
}

bool LocalizationService::TextContainsLocKeys(std::string_view text) {
  return !GetKeyMatchesFromText(text).empty();
}

// "Win {coins,3} and {hat}" gives "coins,3" and "hat". An opening brace without a closing one ends
// the scan, and a second opening brace before the close becomes part of the match.
std::vector<std::string> LocalizationService::GetKeyMatchesFromText(std::string_view text) {
  std::vector<std::string> matches;
  for (size_t open = text.find('{'); open != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    matches.emplace_back(text.substr(open + 1, close - open - 1));
    open = text.find('{', close);
  }
  return matches;
}

LocToken LocalizationService::GetTokenFromMatch(const std::string& match) {
  // The braces are put back so that the token equals the piece of source text to replace:
  // "coins,3" becomes the token "{coins,3}" with the key "coins" and the argument "3".
  return {"{" + match + "}", GetLocKey(match), GetLocArgs(match)};
}

std::string LocalizationService::GetLocKey(std::string_view text) {
  // Without a comma, find gives npos and substr takes the whole text.
  return strings::Trim(text.substr(0, text.find(',')));
}

std::optional<LocArgs> LocalizationService::GetLocArgs(std::string_view text) {
  const size_t comma = text.find(',');
  // No comma means no arguments at all, which GetValue treats differently from an empty list.
  if (comma == text.npos) return std::nullopt;
  LocArgs args;
  for (const std::string& part : strings::Split(text.substr(comma + 1), ','))
    args.emplace_back(strings::Trim(part));
  return args;
}

LocObj LocalizationService::GetLocObj(std::string_view text) {
  LocObj locObj{std::string(text), {}};
  for (const std::string& match : GetKeyMatchesFromText(text))
    locObj.tokens.push_back(GetTokenFromMatch(match));
  return locObj;
}

// The whole text is both key and token, so a translation replaces all of it.
LocObj LocalizationService::GetNonRegexLocObj(std::string_view text, const LocArgs& args) {
  const std::string key(text);
  return {key, {LocToken{key, key, args}}};
}

std::string LocalizationService::StripEscapedChars(std::string_view text) {
  // Turns a backslash followed by a quote into the quote alone; the next line does the same for a
  // written "\n" and a real line break.
  const std::string quoted = strings::Replace(text, "\\\"", "\"");
  return strings::Replace(strings::Replace(quoted, "\\n", "\n"), "…", "...");
}

std::string Localized(std::string_view key, const LocArgs& args) {
  const auto service = Service::Get<LocalizationService>();
  return service ? service->Localize(key, args) : std::string(key);
}

}  // namespace quillmoor
