#pragma once

#include "game/ui/screens/localization/LanguageConfig.h"

namespace quillmoor {

/// Where translations come from.
class ILocalizationDataSource {
 public:
  virtual ~ILocalizationDataSource() = default;
  /// Once, after loading.
  virtual void Init() = 0;
  /// Nothing for an unknown key; an empty text for one that is not translated.
  virtual std::optional<std::string> GetLocalizedString(const LanguageConfig& language,
                                                        const std::string& key) const = 0;
  virtual const LanguageList& GetSupportedLanguages() const = 0;
};

/// A key and its text in every language.
class Translation : public Asset {
  ENGINE_TYPE(Translation, Asset)

 public:
  virtual const std::string& GetStringForLanguage(const LanguageConfig& languageConfig) const;

  std::string token;
  std::string en_US, ja_JP, fr_FR, de_DE, it_IT, ko, pt_BR, zh_CH, tw_CH, ru_RU, es_LA;
};

/// An entry of the game's own table.
class LocalizedString : public Translation {
  ENGINE_TYPE(LocalizedString, Translation)

 public:
  const std::string& GetStringForLanguage(const LanguageConfig& languageConfig) const override;

  std::string context;  ///< The file it was written in.
  std::string speaker, gender;
  bool includeInBuild = true;
  bool includeInTranslationRequests = true;  ///< When false, every language reads English.
};

/// An entry of a translation tool's export.
class JsonTranslation : public Translation {
  ENGINE_TYPE(JsonTranslation, Translation)

 public:
  std::string Context, Speaker, Gender;
};

/// The table that the game loads. Of two entries with one key, the first answers.
class ScriptableObjectLocalizationDataSource : public Asset, public ILocalizationDataSource {
  ENGINE_TYPE(ScriptableObjectLocalizationDataSource, Asset)

 public:
  void Init() override;
  std::optional<std::string> GetLocalizedString(const LanguageConfig& language,
                                                const std::string& key) const override;
  const LanguageList& GetSupportedLanguages() const override { return _supportedLanguages; }

  std::optional<std::string> GetLocalizedStringOptimized(const LanguageConfig& language,
                                                         const std::string& key) const;
  /// Searches the list instead of the index.
  std::optional<std::string> GetLocalizedStringUnchanged(const LanguageConfig& language,
                                                         const std::string& key) const;

  std::vector<Shared<LocalizedString>> localizedStrings;

 private:
  LanguageList _supportedLanguages;
  std::unordered_map<std::string, Shared<LocalizedString>> _localizedStringsDict;
};

/// A table read from an exported text and its patches; later patches win.
class JsonExportLocalizationDataSource : public Asset, public ILocalizationDataSource {
  ENGINE_TYPE(JsonExportLocalizationDataSource, Asset)

 public:
  struct JsonTranslations {
    static JsonTranslations Parse(const TextAsset& file);
    /// An entry replaces the one with its key as a whole, or is appended.
    void ApplyPatch(const JsonTranslations& patchTranslations);

    std::vector<Shared<JsonTranslation>> data;
  };

  void Init() override;
  std::optional<std::string> GetLocalizedString(const LanguageConfig& language,
                                                const std::string& key) const override;
  const LanguageList& GetSupportedLanguages() const override { return _supportedLanguages; }

 private:
  Shared<TextAsset> _jsonExportFile;
  std::vector<Shared<TextAsset>> _patchFiles;
  JsonTranslations _translations;
  LanguageList _supportedLanguages;
};

}  // namespace quillmoor
