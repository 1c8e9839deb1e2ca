/*
 * Loads the login config and, if that succeeds, creates the FacebookService. The one object is
 * registered under its own type and as IFacebookWrapper, so both lookups reach the same state, and
 * it joins the popup providers when a popup service exists.
 */
#include "engine/assets/Assets.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Connects the social network.
QUILLMOOR_START_UP_STEP(InitActionFacebookService, "InitActionPopupService",
                        "InitActionTimeService", "InitActionMemoryCard")

Routine InitActionFacebookService::Perform() {
  const Shared<FacebookServiceConfig> config =
      co_await Assets::Load<FacebookServiceConfig>(FacebookService::CONFIG_ADDRESS);
  if (config) {
    const auto service =
        MakeShared<FacebookService>(Service::Get<MemoryCard>(), Service::Get<PopupService>(),
                                    Service::Get<TimeService>(), config);
    Service::Set<FacebookService>(service);
    Service::Set<IFacebookWrapper>(service);
    if (const auto popups = Service::Get<PopupService>()) popups->RegisterPopupProvider(service);
  }
  // Reached without a config too, so a failed load does not hold up the start.
  OnComplete();
}

}  // namespace quillmoor
