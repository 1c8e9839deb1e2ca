#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts the messaging service's dependency check.
class InitActionFirebase : public InitAction {
  ENGINE_TYPE(InitActionFirebase, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionFirebase) { type.FullName("Pelvar.Quillmoor.Init.InitActionFirebase"); }

Routine InitActionFirebase::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
