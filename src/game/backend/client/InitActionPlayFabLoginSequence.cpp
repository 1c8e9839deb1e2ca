#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts the backend login, without waiting for it.
class InitActionPlayFabLoginSequence : public InitAction {
  ENGINE_TYPE(InitActionPlayFabLoginSequence, InitAction)

 public:
  InitActionPlayFabLoginSequence()
      : InitAction({"InitActionServerEnvironmentManager", "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayFabLoginSequence) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayFabLoginSequence");
}

Routine InitActionPlayFabLoginSequence::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
