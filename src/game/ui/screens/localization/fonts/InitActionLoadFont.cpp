#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/fonts/FontService.h"

namespace quillmoor {

/// Applies the current language's fallback font.
class InitActionLoadFont : public InitAction {
  ENGINE_TYPE(InitActionLoadFont, InitAction)

 public:
  InitActionLoadFont() : InitAction({"InitActionLocalization", "InitActionFonts"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionLoadFont) {}

Routine InitActionLoadFont::Perform() {
  if (const auto languages = Service::Get<LanguageService>()) {
    co_await Service::Get<FontService>()->LoadFont(languages->GetCurrentLanguage());
  }
  OnComplete();
}

}  // namespace quillmoor
