#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that sorts players into engagement tiers.
class InitActionPlayerStratification : public InitAction {
  ENGINE_TYPE(InitActionPlayerStratification, InitAction)

 public:
  InitActionPlayerStratification() : InitAction({"InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayerStratification) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayerStratification");
}

Routine InitActionPlayerStratification::Perform() {
  NotBuiltYet("config");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
