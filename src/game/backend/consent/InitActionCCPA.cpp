#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Gathers the ids of the privacy opt-out.
class InitActionCCPA : public InitAction {
  ENGINE_TYPE(InitActionCCPA, InitAction)

 public:
  InitActionCCPA()
      : InitAction(
            {"InitActionFacebookService", "InitActionOrvaneCommonService", "InitActionMarro"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionCCPA) {}

Routine InitActionCCPA::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
