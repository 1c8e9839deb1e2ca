#include "game/startup/init/StartUpStep.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

/// Initialises the cross-app user id.
QUILLMOOR_START_UP_STEP_NAMED(InitActionMarro, "InitActionMarro", "InitActionOrvaneCommonService")

Routine InitActionMarro::Perform() {
  sdk::marro::MarroService::Init();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
