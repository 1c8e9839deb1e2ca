#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Connects the social network.
class InitActionFacebookService : public InitAction {
  ENGINE_TYPE(InitActionFacebookService, InitAction)

 public:
  InitActionFacebookService()
      : InitAction({"InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionFacebookService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionFacebookService");
}

Routine InitActionFacebookService::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
