/*
 * Awaits the localization asset, prepares it and registers the two services built on it; the
 * localization service shares the same language service that callers look up.
 */
#include "engine/assets/Assets.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/LocalizationDataSources.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// Loads the texts and creates the language and localization services.
QUILLMOOR_START_UP_STEP_NAMED(InitActionLocalization, "InitActionLocalization")

Routine InitActionLocalization::Perform() {
  constexpr char DataSourcePath[] =
      "Assets/Data/Quillmoor/Localization/Localization Data Source.asset";
  // When the load gives nothing, neither service is registered but the step still completes, and
  // `Localized` then returns keys unchanged.
  if (const auto source =
          co_await Assets::Load<ScriptableObjectLocalizationDataSource>(DataSourcePath)) {
    // Fills the index that optimized lookups read.
    source->Init();
    const auto languages = MakeShared<LanguageService>(source->GetSupportedLanguages());
    Service::Set<LanguageService>(languages);
    Service::Set<LocalizationService>(MakeShared<LocalizationService>(languages, source));
  }
  OnComplete();
}

}  // namespace quillmoor
