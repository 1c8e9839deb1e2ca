/*
 * A start-up action whose Perform calls OnComplete before it returns, without awaiting anything on
 * the way, so it finishes in one go.
 */
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the font service.
class InitActionFonts : public InitAction {
  ENGINE_TYPE(InitActionFonts, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionFonts) {}

Routine InitActionFonts::Perform() {
  NotBuiltYet("screens");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
