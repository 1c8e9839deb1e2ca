#include "game/config/global/GlobalConfigService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the service of the remote global configuration.
QUILLMOOR_SERVICE_START_UP_STEP_NAMED(
    InitActionGlobalConfigService,
    "Code.Quillmoor.Config.GlobalConfig.InitActionGlobalConfigService", GlobalConfigService)

}  // namespace quillmoor
