#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Grants the starting coins, once for each save.
class InitActionSeedStartingCurrency : public InitAction {
  ENGINE_TYPE(InitActionSeedStartingCurrency, InitAction)

 public:
  InitActionSeedStartingCurrency()
      : InitAction({"InitActionRewardService", "InitActionABTestService", "InitActionGameConfig",
                    "InitActionInventoryService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionSeedStartingCurrency) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionSeedStartingCurrency");
}

Routine InitActionSeedStartingCurrency::Perform() {
  NotBuiltYet("economy");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
