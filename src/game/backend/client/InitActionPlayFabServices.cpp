#include "game/backend/client/PlayFabRequestService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

/// Creates the backend's request service and hands it to the clock.
QUILLMOOR_START_UP_STEP(InitActionPlayFabServices, "InitActionEnvironmentManager",
                        "InitActionFacebookService", "InitActionSignInWithApple")

Routine InitActionPlayFabServices::Perform() {
  Shared<IFacebookWrapper> facebook = Service::Get<IFacebookWrapper>();
  if (!facebook) facebook = MakeShared<NoFacebookWrapper>();
  const auto backend =
      PlayFabRequestService::ForThisDevice(facebook, Service::Get<ISignInWithAppleService>());
  Service::Set<PlayFabRequestService>(backend);
  if (const auto time = Service::Get<TimeService>()) time->SetServerInstance(backend);

  platform::HttpHeaders headers;
  if (EnvironmentManager::bundleVersion) {
    headers.Set("X-Client-Version", EnvironmentManager::bundleVersion->ToString());
    headers.Set("X-Client-SKU", EnvironmentManager::sku());
  }
  PlayFabApiWrapper::ResetDefaultHeaders(headers);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
