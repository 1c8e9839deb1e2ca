#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Loads the texts and creates the language and localization services.
class InitActionLocalization : public InitAction {
  ENGINE_TYPE(InitActionLocalization, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionLocalization) {}

Routine InitActionLocalization::Perform() {
  NotBuiltYet("screens");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
