/*
 * Looks up translations by key in two kinds of table: entries held by an asset, and entries parsed
 * from JSON with patches laid over them. Both find an entry by its token and then let the entry
 * pick the text for the language. Init must run before lookups, since it builds the index of the
 * first table and the whole content of the second. A missing key gives nullopt, whereas an entry
 * with an empty column gives an empty string.
 */
#include "game/ui/screens/localization/LocalizationDataSources.h"

#include "engine/json/Json.h"
#include "engine/reflect/Describe.h"
#include "game/config/performance/PerformanceController.h"

namespace quillmoor {

namespace {

// A linear search that skips null entries and stops at the first match. It returns an iterator so
// that ApplyPatch can overwrite the slot it finds.
template <class Entries>
auto FindEntry(Entries& entries, const std::string& key) {
  return std::ranges::find_if(entries,
                              [&](const auto& entry) { return entry && entry->token == key; });
}

template <class Entries>
std::optional<std::string> Search(const Entries& entries, const LanguageConfig& language,
                                  const std::string& key) {
  const auto found = FindEntry(entries, key);
  if (found == entries.end()) return std::nullopt;
  // The call is virtual, so a LocalizedString can still insist on English. The text is copied into
  // the result.
  return (*found)->GetStringForLanguage(language);
}

}  // namespace

ENGINE_DESCRIBE(Translation) {
  ENGINE_FIELDS(token, en_US, ja_JP, fr_FR, de_DE, it_IT, ko, pt_BR, zh_CH, tw_CH, ru_RU, es_LA);
}
ENGINE_DESCRIBE(LocalizedString) {
  ENGINE_FIELDS(context, speaker, gender, includeInBuild, includeInTranslationRequests);
}
ENGINE_DESCRIBE(JsonTranslation) { ENGINE_FIELDS(Context, Speaker, Gender); }
ENGINE_DESCRIBE(ScriptableObjectLocalizationDataSource) {
  ENGINE_FIELDS(localizedStrings, _supportedLanguages);
}
ENGINE_DESCRIBE(JsonExportLocalizationDataSource) {
  ENGINE_FIELDS(_jsonExportFile, _patchFiles, _supportedLanguages);
}

// Languages are matched by id, not by culture, and an id without a column here reads English; "en"
// takes that path. The result refers to a member, so it is valid only as long as the entry lives
// and is not changed.
const std::string& Translation::GetStringForLanguage(const LanguageConfig& languageConfig) const {
  static const std::map<std::string, std::string Self::*> columns = {
      {"jp", &Self::ja_JP}, {"fr", &Self::fr_FR}, {"de", &Self::de_DE}, {"it", &Self::it_IT},
      {"ko", &Self::ko},    {"pt", &Self::pt_BR}, {"zh", &Self::zh_CH}, {"zh-Hant", &Self::tw_CH},
      {"ru", &Self::ru_RU}, {"es", &Self::es_LA}};
  const auto column = columns.find(languageConfig.id);
  return column == columns.end() ? en_US : this->*column->second;
}

const std::string& LocalizedString::GetStringForLanguage(
    const LanguageConfig& languageConfig) const {
  return includeInTranslationRequests ? Base::GetStringForLanguage(languageConfig) : en_US;
}

void ScriptableObjectLocalizationDataSource::Init() {
  // Cleared so that Init can be repeated after the list has changed.
  _localizedStringsDict.clear();
  for (const Shared<LocalizedString>& entry : localizedStrings) {
    if (entry) {
      // try_emplace keeps the first of two entries with one key, which is the one that the linear
      // search finds too.
      _localizedStringsDict.try_emplace(entry->token, entry);
    } else {
      Log::Error("LocalizedString missing from Localization Data Source in position {}",
                 _localizedStringsDict.size());
    }
  }
}

std::optional<std::string> ScriptableObjectLocalizationDataSource::GetLocalizedString(
    const LanguageConfig& language, const std::string& key) const {
  // Both paths agree as long as Init has run since the list or its tokens last changed. Without
  // Init, the optimized path finds nothing.
  return PerformanceController::localizationOptimized ? GetLocalizedStringOptimized(language, key)
                                                      : GetLocalizedStringUnchanged(language, key);
}

std::optional<std::string> ScriptableObjectLocalizationDataSource::GetLocalizedStringOptimized(
    const LanguageConfig& language, const std::string& key) const {
  const auto found = _localizedStringsDict.find(key);
  if (found == _localizedStringsDict.end()) return std::nullopt;
  return found->second->GetStringForLanguage(language);
}

std::optional<std::string> ScriptableObjectLocalizationDataSource::GetLocalizedStringUnchanged(
    const LanguageConfig& language, const std::string& key) const {
  return Search(localizedStrings, language, key);
}

auto JsonExportLocalizationDataSource::JsonTranslations::Parse(const TextAsset& file)
    -> JsonTranslations {
  JsonTranslations translations;
  const Json document = Json::Parse(file.text, file.name);
  for (const Json& item : document["data"].Items()) {
    // Reflected fields are filled from the JSON members of the same name, so renaming a field in
    // ENGINE_FIELDS also changes the column it reads.
    const auto entry = MakeShared<JsonTranslation>();
    // An export may carry columns that the game has no use for.
    for (const Field* field : entry->GetType().Fields())
      field->Set(static_cast<Object*>(entry.get()), item[field->Name()].StringOr());
    translations.data.push_back(entry);
  }
  return translations;
}

// Base entries a and b with a patch of b and c give a, the patched b in its old place, and c at
// the end. Since the whole entry is replaced, a column left empty in the patch also hides the text
// that the base had.
void JsonExportLocalizationDataSource::JsonTranslations::ApplyPatch(
    const JsonTranslations& patchTranslations) {
  for (const Shared<JsonTranslation>& entry : patchTranslations.data) {
    if (const auto existing = FindEntry(data, entry->token); existing != data.end()) {
      *existing = entry;
    } else {
      // Later entries search the appended ones too, so a new key that occurs twice in a patch
      // keeps its last version.
      data.push_back(entry);
    }
  }
}

void JsonExportLocalizationDataSource::Init() {
  // Starts again from the export, so a repeated Init does not build on earlier patches. The
  // patches then follow in list order.
  _translations = JsonTranslations::Parse(*_jsonExportFile);
  for (const Shared<TextAsset>& patch : _patchFiles)
    _translations.ApplyPatch(JsonTranslations::Parse(*patch));
}

std::optional<std::string> JsonExportLocalizationDataSource::GetLocalizedString(
    const LanguageConfig& language, const std::string& key) const {
  // No index is kept for this source; a lookup walks the entries.
  return Search(_translations.data, language, key);
}

}  // namespace quillmoor
