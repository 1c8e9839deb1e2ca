/*
 * Builds the one `EventService` at start-up, waits for its configurations to load and only then
 * registers it, both under its own type and as the `LiveEvents` interface.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestService.h"
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/events/EventService.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

/// Creates the service of live events.
QUILLMOOR_START_UP_STEP(InitActionEventService, "InitActionMetaControllersService",
                        "InitActionPopupService", "InitActionIconButtonService",
                        "InitActionTimeService", "InitActionMemoryCard",
                        "InitActionPlayerStratification", "InitActionPlayFabServices",
                        "InitActionABTestService", "InitActionInventoryService", "InitActionZura")

Routine InitActionEventService::Perform() {
  const auto service = MakeShared<EventService>();
  // The services are looked up before `Init` begins, so they have to be registered by the time
  // this step runs.
  co_await service->Init(Service::Get<TimeService>(), Service::Get<InventoryService>(),
                         Service::Get<PopupService>(), Service::Get<IconButtonService>(),
                         Service::Get<MemoryCard>(), Service::Get<PlayFabRequestService>(),
                         Service::Get<ZuraService>(), Service::Get<ABTestService>(),
                         Service::Get<MetaGameService>(),
                         Service::Get<PlayerStratificationService>());
  // Registered only after `Init` has finished: until then `ActiveEventOfType` finds no service and
  // returns null instead of searching a half-loaded event list.
  Service::Set<EventService>(service);
  // The same instance again, so callers that know only the interface share its active events with
  // those that use `EventService` directly.
  Service::Set<LiveEvents>(service);
  // Comes last so that completion is signalled with both registrations in place.
  OnComplete();
}

}  // namespace quillmoor
