/*
 * A start-up action that hands its base class the names of two others, InitActionLocalization and
 * InitActionFonts, and whose Perform calls OnComplete without awaiting anything.
 */
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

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
  NotBuiltYet("screens");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
