#include "engine/reflect/Describe.h"
#include "game/backend/social/FacebookService.h"
#include "game/startup/boot/Service.h"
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
  // Both ids must exist before the steps that follow; neither is kept.
  sdk::marro::MarroService::Service()->GetIdentifier();
  if (const auto facebook = Service::Get<FacebookService>()) facebook->GetCurrentUserId();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
