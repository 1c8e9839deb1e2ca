#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Installs the support desk.
class InitActionHelpShift : public InitAction {
  ENGINE_TYPE(InitActionHelpShift, InitAction)

 public:
  InitActionHelpShift() : InitAction({"InitActionMemoryCard", "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionHelpShift) { type.FullName("Pelvar.Quillmoor.Init.InitActionHelpShift"); }

Routine InitActionHelpShift::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
