#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "sdk/marro/MarroService.h"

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
  sdk::marro::MarroService::Service()
      ->GetIdentifier();  // It must exist before the steps that follow.
  OnComplete();
  co_return;
}

}  // namespace quillmoor
