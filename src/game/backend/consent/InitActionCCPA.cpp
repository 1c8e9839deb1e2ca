#include "game/backend/social/FacebookService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

/// Gathers the ids of the privacy opt-out.
QUILLMOOR_START_UP_STEP_NAMED(InitActionCCPA, "InitActionCCPA", "InitActionFacebookService",
                              "InitActionOrvaneCommonService", "InitActionMarro")

Routine InitActionCCPA::Perform() {
  // Both ids must exist before the steps that follow; neither is kept.
  sdk::marro::MarroService::Service()->GetIdentifier();
  if (const auto facebook = Service::Get<FacebookService>()) facebook->GetCurrentUserId();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
