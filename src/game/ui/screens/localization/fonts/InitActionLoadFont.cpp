/*
 * Waits until the current language's fallback font has been handled before it reports completion;
 * without a language service it completes at once. The FontService must already be registered when
 * a language service exists.
 */
#include "game/startup/init/StartUpStep.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/fonts/FontService.h"

namespace quillmoor {

/// Applies the current language's fallback font.
QUILLMOOR_START_UP_STEP_NAMED(InitActionLoadFont, "InitActionLoadFont", "InitActionLocalization",
                              "InitActionFonts")

Routine InitActionLoadFont::Perform() {
  if (const auto languages = Service::Get<LanguageService>()) {
    co_await Service::Get<FontService>()->LoadFont(languages->GetCurrentLanguage());
  }
  OnComplete();
}

}  // namespace quillmoor
