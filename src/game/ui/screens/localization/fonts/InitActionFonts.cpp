#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/screens/localization/fonts/FontService.h"

namespace quillmoor {

/// Creates the font service.
class InitActionFonts : public InitAction {
  ENGINE_TYPE(InitActionFonts, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionFonts) {}

Routine InitActionFonts::Perform() {
  constexpr char ConfigPath[] = "Font Config";
  Service::Set<FontService>(MakeShared<FontService>(Assets::Get<FontConfig>(ConfigPath)));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
