#include "engine/reflect/Describe.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the check of the app's version.
class InitActionUpdateVersionService : public InitAction {
  ENGINE_TYPE(InitActionUpdateVersionService, InitAction)

 public:
  InitActionUpdateVersionService()
      : InitAction(
            {"InitActionEnvironmentManager", "InitActionAssetLoader", "InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionUpdateVersionService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionUpdateVersionService");
}

Routine InitActionUpdateVersionService::Perform() {
  const auto service = MakeShared<VersionUpdateServiceAndroid>();
  co_await service->Init(Service::Get<MemoryCard>());
  Service::Set<AbstractVersionUpdateService>(service);
  OnComplete();
}

}  // namespace quillmoor
