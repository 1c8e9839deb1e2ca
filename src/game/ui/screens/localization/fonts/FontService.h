#pragma once

#include "game/ui/screens/localization/LanguageConfig.h"

namespace engine {
class Font;
}  // namespace engine

namespace quillmoor {

/// The faces that stand behind the game's own for one script.
class FallbackFont : public Asset {
  ENGINE_TYPE(FallbackFont, Asset)

 public:
  Shared<Font> regularFontAsset;
  Shared<Font> boldFontAsset;
};

struct LanguageIdToFallbackFontPath {
  ENGINE_STRUCT(LanguageIdToFallbackFontPath)
  std::string languageId;
  std::string fallbackFontPath;
};

/// The faces that labels use, and the languages that need more glyphs than they have.
class FontConfig : public Asset {
  ENGINE_TYPE(FontConfig, Asset)

 public:
  Shared<Font> defaultRegularFont;
  Shared<Font> defaultBoldFont;
  std::vector<LanguageIdToFallbackFontPath> languageIdsToFallbackFontPaths;
};

/// Puts a language's fallback behind the default faces, which serves every label at once.
class FontService : public Object {
 public:
  explicit FontService(Shared<FontConfig> fontConfig) : _fontConfig(std::move(fontConfig)) {}

  std::optional<LanguageIdToFallbackFontPath> GetFallbackFontPath(
      const LanguageConfig& languageConfig) const;
  /// Does nothing for a language without a fallback.
  Task<> LoadFont(Shared<LanguageConfig> languageConfig);
  /// Drops any earlier fallback.
  void UpdateFontWithFallback(const FallbackFont& fallbackFont);

  Event<> FontLoaded;

 private:
  Shared<FontConfig> _fontConfig;
};

}  // namespace quillmoor
