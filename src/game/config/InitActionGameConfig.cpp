#include "game/config/abtest/ABTestService.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the loader that applies A/B overrides to configuration.
QUILLMOOR_START_UP_STEP(InitActionGameConfig, "InitActionABTestService")

Routine InitActionGameConfig::Perform() {
  Service::Set<GameConfigService>(MakeShared<GameConfigService>(Service::Get<ABTestService>()));
  OnComplete();
  co_return;
}

}  // namespace quillmoor
