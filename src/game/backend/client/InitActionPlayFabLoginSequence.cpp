#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/login/EncryptedAccountCreationPlayFabAuthenticator.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts the backend login, without waiting for it.
class InitActionPlayFabLoginSequence : public InitAction {
  ENGINE_TYPE(InitActionPlayFabLoginSequence, InitAction)

 public:
  InitActionPlayFabLoginSequence()
      : InitAction({"InitActionServerEnvironmentManager", "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayFabLoginSequence) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayFabLoginSequence");
}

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
