/*
 * Start-up step that builds the social service from the backend, login, time and save services, so
 * the steps it names have to run first. Without a backend no social service is registered, yet the
 * step still reports completion, since start-up waits for that and not for the service.
 */
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the service of social logins and cloud saves.
QUILLMOOR_START_UP_STEP(InitActionSocialService, "InitActionTimeService", "InitActionMemoryCard",
                        "InitActionFacebookService", "InitActionSignInWithApple",
                        "InitActionPlayFabServices")

Routine InitActionSocialService::Perform() {
  if (const auto backend = Service::Get<PlayFabRequestService>()) {
    Service::Set<SocialService>(SocialService::Create(
        backend, Service::Get<FacebookService>(), Service::Get<MemoryCard>(),
        Service::Get<TimeService>(), Service::Get<AbstractSignInWithAppleService>()));
  }
  OnComplete();
  co_return;
}

}  // namespace quillmoor
