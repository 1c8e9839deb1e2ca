#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Applies the configured overrides to the save.
class InitMemoryConfigOverride : public InitAction {
  ENGINE_TYPE(InitMemoryConfigOverride, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitMemoryConfigOverride) {}

Routine InitMemoryConfigOverride::Perform() {
  NotBuiltYet("config");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
