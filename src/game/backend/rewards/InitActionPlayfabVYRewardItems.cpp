#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of rewards that the backend grants.
class InitActionPlayfabVYRewardItems : public InitAction {
  ENGINE_TYPE(InitActionPlayfabVYRewardItems, InitAction)

 public:
  InitActionPlayfabVYRewardItems()
      : InitAction(
            {"InitActionPlayFabLoginSequence", "InitActionSocialService", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayfabVYRewardItems) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayfabVYRewardItems");
}

Routine InitActionPlayfabVYRewardItems::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
