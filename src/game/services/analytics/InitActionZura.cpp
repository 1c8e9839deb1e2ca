/*
 * Start-up step that loads the tutorial logging data, then builds the location tracker and the
 * analytics service that depends on both. The names listed in the macro are steps whose services
 * are fetched here or that must come earlier.
 */
#include "engine/assets/Assets.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/analytics/ZuraTutorialLoggingData.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "platform/device/Device.h"

namespace quillmoor {

constexpr char kTutorialLoggingData[] =
    "Assets/Data/Quillmoor/Analytics/TutorialSteps/Zura Tutorial Logging Data.asset";

/// Creates the location tracker and the game's analytics.
QUILLMOOR_START_UP_STEP(InitActionZura, "InitActionMetaControllersService", "InitActionMemoryCard",
                        "InitActionPlayerStratification", "InitActionOrvaneCommonService",
                        "InitActionPlayFabServices", "InitActionABTestService",
                        "InitActionIAPStore", "InitActionPiggyBankService",
                        "InitActionInventoryService", "InitActionMarro")

Routine InitActionZura::Perform() {
  // The step is suspended here until the load answers, so neither service is registered before
  // then.
  const Shared<ZuraTutorialLoggingData> tutorialLoggingData =
      co_await Assets::Load<ZuraTutorialLoggingData>(kTutorialLoggingData);
  const auto locationTracker = MakeShared<LocationTracker>();
  // The tracker is registered and also handed to the analytics below, so both routes reach the
  // same object.
  Service::Set<LocationTracker>(locationTracker);

  // The backend may be absent; analytics is then built with a null authenticator instead of the
  // step failing.
  const auto backend = Service::Get<PlayFabRequestService>();
  const auto analytics = MakeShared<ZuraService>(
      Service::Get<MemoryCard>(), locationTracker, Service::Get<InventoryService>(),
      tutorialLoggingData, Service::Get<ABTestService>(), platform::Device::Profile().advertisingId,
      backend ? backend->playFabAuthenticator : nullptr);
  // The loading event goes out after registration and before OnComplete reports the step as done.
  Service::Set<ZuraService>(analytics);
  analytics->SendMainMenuLoadingStartEvent();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
