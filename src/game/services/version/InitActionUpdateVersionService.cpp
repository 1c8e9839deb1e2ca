#include "game/save/container/MemoryCard.h"
#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the check of the app's version.
QUILLMOOR_START_UP_STEP(InitActionUpdateVersionService, "InitActionEnvironmentManager",
                        "InitActionAssetLoader", "InitActionMemoryCard")

Routine InitActionUpdateVersionService::Perform() {
  const auto service = MakeShared<VersionUpdateServiceAndroid>();
  co_await service->Init(Service::Get<MemoryCard>());
  Service::Set<AbstractVersionUpdateService>(service);
  OnComplete();
}

}  // namespace quillmoor
