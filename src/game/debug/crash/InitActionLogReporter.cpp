/*
 * Puts the crash reporter in place during start-up and ties it to the backend's login. Perform
 * registers the service first, because IdentifyUser fetches it without a null check. Without a
 * backend service the action still completes, and the player stays unnamed.
 */
#include "engine/reflect/Describe.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/debug/crash/CrashlyticsLogReporter.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Registers the log reporter, and names the player to it at the first login.
class InitActionLogReporter : public InitAction {
  ENGINE_TYPE(InitActionLogReporter, InitAction)

 public:
  InitActionLogReporter()
      : InitAction({"InitActionFacebookService", "InitActionPlayFabLoginSequence"}) {}

  Routine Perform() override;

 private:
  void IdentifyUser() {
    // Unsubscribing first makes this run once; later logins do not name the player again.
    _authenticator->OnLoginSuccess.Remove(this, &InitActionLogReporter::IdentifyUser);
    Service::Get<ILogReporter>()->IdentifyUser(_authenticator->playFabId);
  }

  Ref<PlayFabAuthenticator> _authenticator;
};

ENGINE_DESCRIBE(InitActionLogReporter) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionLogReporter");
}

Routine InitActionLogReporter::Perform() {
  Service::Set<ILogReporter>(MakeShared<CrashlyticsLogReporter>());
  if (const auto backend = Service::Get<PlayFabRequestService>()) {
    _authenticator = backend->playFabAuthenticator;
    _authenticator->OnLoginSuccess.Add(this, &InitActionLogReporter::IdentifyUser);
    // The login may have succeeded before the handler was added, so that case is handled directly.
    if (_authenticator->IsAuthenticated()) IdentifyUser();
  }
  OnComplete();
  co_return;
}

}  // namespace quillmoor
