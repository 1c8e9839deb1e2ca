#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the registry of the story world's controllers.
QUILLMOOR_START_UP_STEP(InitActionMetaControllersService, "InitActionAssetLoader",
                        "InitActionTransitionManager")

Routine InitActionMetaControllersService::Perform() {
  Service::Set<MetaGameService>(MakeShared<MetaGameService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
