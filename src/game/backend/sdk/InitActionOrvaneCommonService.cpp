#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Initialises the foundation of the service SDKs.
class InitActionOrvaneCommonService : public InitAction {
  ENGINE_TYPE(InitActionOrvaneCommonService, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionOrvaneCommonService) {}

Routine InitActionOrvaneCommonService::Perform() {
  NotBuiltYet("backend");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
