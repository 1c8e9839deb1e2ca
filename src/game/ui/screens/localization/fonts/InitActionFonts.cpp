/*
 * Gets the font configuration and registers a FontService built on it, so that later steps can
 * fetch the service, then reports completion.
 */
#include "engine/assets/Assets.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/screens/localization/fonts/FontService.h"

namespace quillmoor {

/// Creates the font service.
QUILLMOOR_START_UP_STEP_NAMED(InitActionFonts, "InitActionFonts")

Routine InitActionFonts::Perform() {
  constexpr char ConfigPath[] = "Font Config";
  Service::Set<FontService>(MakeShared<FontService>(Assets::Get<FontConfig>(ConfigPath)));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
