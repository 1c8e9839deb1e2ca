/*
 * Builds the calendar from four services, publishes it for lookup and reports the step as done.
 */
#include "game/economy/calendar/PrizeCalendarService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the daily prize calendar.
QUILLMOOR_START_UP_STEP(InitActionPrizeCalendarService, "InitActionPopupService",
                        "InitActionTimeService", "InitActionMemoryCard", "InitActionZura")

Routine InitActionPrizeCalendarService::Perform() {
  const auto calendar = MakeShared<PrizeCalendarService>();
  // The returned task is not awaited: the step may complete while the configuration is still
  // loading.
  calendar->Init(Service::Get<TimeService>(), Service::Get<MemoryCard>(),
                 Service::Get<PopupService>(), Service::Get<ZuraService>());
  Service::Set<PrizeCalendarService>(calendar);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
