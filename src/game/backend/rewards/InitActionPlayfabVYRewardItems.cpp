#include "engine/assets/Assets.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/rewards/PlayfabVYRewardItems.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the service of rewards that the backend grants.
QUILLMOOR_START_UP_STEP(InitActionPlayfabVYRewardItems, "InitActionPlayFabLoginSequence",
                        "InitActionSocialService", "InitActionZura")

Routine InitActionPlayfabVYRewardItems::Perform() {
  // The step does not wait for the backend; the service does.
  const Shared<PopupInfoConfig> popupInfo =
      co_await Assets::Load<PopupInfoConfig>(PlayfabVYRewardItems::POPUP_CONFIG_ADDRESS);
  const auto backend = Service::Get<PlayFabRequestService>();
  if (popupInfo && backend) {
    const auto service =
        MakeShared<PlayfabVYRewardItems>(backend, popupInfo, Service::Get<ZuraService>());
    Service::Set<PlayfabVYRewardItems>(service);
    service->Start();
  }
  OnComplete();
}

}  // namespace quillmoor
