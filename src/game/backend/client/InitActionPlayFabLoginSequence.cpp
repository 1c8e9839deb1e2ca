#include "engine/system/Settings.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/login/EncryptedAccountCreationPlayFabAuthenticator.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Starts the backend login, without waiting for it.
QUILLMOOR_START_UP_STEP(InitActionPlayFabLoginSequence, "InitActionServerEnvironmentManager",
                        "InitActionPlayFabServices")

Routine InitActionPlayFabLoginSequence::Perform() {
  const auto authenticator = Service::Get<PlayFabRequestService>()->playFabAuthenticator;
  if (Service::Get<ServerEnvironmentManager>()->GetEnvironment() ==
      ServerEnvironmentManager::Environment::Prod) {
    PlayFabApiWrapper::titleId = Settings::GetString("backend.titleId", "quillmoor");
    authenticator.As<EncryptedAccountCreationPlayFabAuthenticator>()->Init(
        Settings::GetString("backend.titleSecret"));
  }
  authenticator->Login();
  OnComplete();
  co_return;
}

}  // namespace quillmoor
