#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/rewards/PlayfabVYRewardItems.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of rewards that the backend grants.
class InitActionPlayfabVYRewardItems : public InitAction {
  ENGINE_TYPE(InitActionPlayfabVYRewardItems, InitAction)

 public:
  InitActionPlayfabVYRewardItems()
      : InitAction(
            {"InitActionPlayFabLoginSequence", "InitActionSocialService", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayfabVYRewardItems) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayfabVYRewardItems");
}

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
