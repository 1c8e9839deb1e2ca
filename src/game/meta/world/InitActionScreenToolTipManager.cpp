/*
 * Declares a start-up step, described to the engine under a fixed full name, that passes the names
 * of two other steps to its base and calls OnComplete before its routine returns.
 */
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the tooltips of the prize chests.
class InitActionScreenToolTipManager : public InitAction {
  ENGINE_TYPE(InitActionScreenToolTipManager, InitAction)

 public:
  InitActionScreenToolTipManager() : InitAction({"InitActionAssetLoader", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionScreenToolTipManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionScreenToolTipManager");
}

Routine InitActionScreenToolTipManager::Perform() {
  NotBuiltYet("world");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
