/*
 * Finds the fallback fonts listed for a language, loads them and sets them behind the default
 * regular and bold fonts. LoadFont takes the path from GetFallbackFontPath and hands the loaded
 * asset to UpdateFontWithFallback, which then raises FontLoaded. If there is no entry or the load
 * yields nothing, the default fonts keep the fallbacks they had and no event is raised.
 */
#include "game/ui/screens/localization/fonts/FontService.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/typography/fonts/Font.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(FallbackFont) { ENGINE_FIELDS(regularFontAsset, boldFontAsset); }
ENGINE_DESCRIBE(LanguageIdToFallbackFontPath) { ENGINE_FIELDS(languageId, fallbackFontPath); }
ENGINE_DESCRIBE(FontConfig) {
  ENGINE_FIELDS(defaultRegularFont, defaultBoldFont, languageIdsToFallbackFontPaths);
}

std::optional<LanguageIdToFallbackFontPath> FontService::GetFallbackFontPath(
    const LanguageConfig& languageConfig) const {
  for (const LanguageIdToFallbackFontPath& entry : _fontConfig->languageIdsToFallbackFontPaths) {
    // The first entry wins if a language id is listed twice.
    if (entry.languageId == languageConfig.id) return entry;
  }
  return std::nullopt;
}

Task<> FontService::LoadFont(Shared<LanguageConfig> languageConfig) {
  const auto entry = GetFallbackFontPath(*languageConfig);
  if (!entry) co_return;
  if (const auto fallback = co_await Assets::Load<FallbackFont>(entry->fallbackFontPath))
    UpdateFontWithFallback(*fallback);
}

void FontService::UpdateFontWithFallback(const FallbackFont& fallbackFont) {
  _fontConfig->defaultRegularFont->SetFallbacks({fallbackFont.regularFontAsset});
  _fontConfig->defaultBoldFont->SetFallbacks({fallbackFont.boldFontAsset});
  // Raised after both fonts are updated, so listeners that redraw find the regular and the bold
  // glyphs.
  FontLoaded();
}

}  // namespace quillmoor
