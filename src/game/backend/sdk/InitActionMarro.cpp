#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

/// Initialises the cross-app user id.
class InitActionMarro : public InitAction {
  ENGINE_TYPE(InitActionMarro, InitAction)

 public:
  InitActionMarro() : InitAction({"InitActionOrvaneCommonService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMarro) {}

Routine InitActionMarro::Perform() {
  sdk::marro::MarroService::Init();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
