#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the registry of scene objects by group.
QUILLMOOR_SERVICE_START_UP_STEP(InitActionMetaGameObjectGroupManager, MetaGameObjectGroupManager)

}  // namespace quillmoor
