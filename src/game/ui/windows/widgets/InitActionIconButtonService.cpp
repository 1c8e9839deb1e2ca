#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

/// Creates the registry of icon buttons.
QUILLMOOR_SERVICE_START_UP_STEP(InitActionIconButtonService, IconButtonService)

}  // namespace quillmoor
