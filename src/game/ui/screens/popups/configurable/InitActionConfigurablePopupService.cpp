/*
 * Loads the configurations labelled "ConfigurablePopups", builds the service from them and from
 * four services that are already registered, and publishes the result through Service for later
 * users.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/screens/popups/configurable/ConfigurablePopupService.h"

namespace quillmoor {

/// Creates the popups that configuration defines.
QUILLMOOR_START_UP_STEP(InitActionConfigurablePopupService, "InitActionPopupService",
                        "InitActionTimeService", "InitActionMemoryCard",
                        "InitActionPlayFabServices")

Routine InitActionConfigurablePopupService::Perform() {
  // The step suspends here until the assets are loaded, so nothing is registered before the
  // configurations are at hand.
  const std::vector<Shared<ConfigurablePopupInfoConfig>> configs =
      co_await Assets::LoadLabel<ConfigurablePopupInfoConfig>("ConfigurablePopups");
  Service::Set<ConfigurablePopupService>(ConfigurablePopupService::Create(
      Service::Get<PopupService>(), Service::Get<TimeService>(), Service::Get<MemoryCard>(),
      Service::Get<PlayFabRequestService>(), configs));
  // Comes last, so that the service can be fetched once the step counts as complete.
  OnComplete();
}

}  // namespace quillmoor
