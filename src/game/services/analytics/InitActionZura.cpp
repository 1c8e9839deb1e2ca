#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the location tracker and the game's analytics.
class InitActionZura : public InitAction {
  ENGINE_TYPE(InitActionZura, InitAction)

 public:
  InitActionZura()
      : InitAction({"InitActionMetaControllersService", "InitActionMemoryCard",
                    "InitActionPlayerStratification", "InitActionOrvaneCommonService",
                    "InitActionPlayFabServices", "InitActionABTestService", "InitActionIAPStore",
                    "InitActionPiggyBankService", "InitActionInventoryService",
                    "InitActionMarro"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionZura) { type.FullName("Pelvar.Quillmoor.Init.InitActionZura"); }

Routine InitActionZura::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
