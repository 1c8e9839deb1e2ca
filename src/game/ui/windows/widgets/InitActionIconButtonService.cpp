#include "game/startup/init/StartUpStep.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

/// Creates the registry of icon buttons.
QUILLMOOR_START_UP_STEP(InitActionIconButtonService)

Routine InitActionIconButtonService::Perform() {
  Service::Set<IconButtonService>(MakeShared<IconButtonService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
