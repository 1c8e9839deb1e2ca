#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the registry of the story world's controllers.
QUILLMOOR_SERVICE_START_UP_STEP(InitActionMetaControllersService, MetaGameService,
                                "InitActionAssetLoader", "InitActionTransitionManager")

}  // namespace quillmoor
