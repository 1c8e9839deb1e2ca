#include "engine/reflect/Describe.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/tracking/AppTrackingTransparencyService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that asks for permission to track.
class InitActionAppTrackingTransparencyService : public InitAction {
  ENGINE_TYPE(InitActionAppTrackingTransparencyService, InitAction)

 public:
  InitActionAppTrackingTransparencyService()
      : InitAction({"InitActionAssetLoader", "InitActionMemoryCard", "InitActionGameConfig",
                    "InitActionCCPA"}) {}

  Routine Perform() override;

 private:
  Shared<AppTrackingTransparencyService> _appTrackingTransparencyService;
};

ENGINE_DESCRIBE(InitActionAppTrackingTransparencyService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAppTrackingTransparencyService");
}

Routine InitActionAppTrackingTransparencyService::Perform() {
  _appTrackingTransparencyService = MakeShared<AppTrackingTransparencyService>();
  // The question may wait for the player; start-up does not.
  _appTrackingTransparencyService->Init(Service::Get<MemoryCard>());
  co_await NextFrame();
  Service::Set<AppTrackingTransparencyService>(_appTrackingTransparencyService);
  OnComplete();
}

}  // namespace quillmoor
