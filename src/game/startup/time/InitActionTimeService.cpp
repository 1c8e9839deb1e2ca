/*
 * Creates the time service, initialises it to use the server's time, and registers it before
 * reporting the step as complete.
 */
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

/// Starts the game's clock.
QUILLMOOR_START_UP_STEP(InitActionTimeService)

Routine InitActionTimeService::Perform() {
  const auto timeService = MakeShared<TimeService>();
  timeService->Init(Service::Get<PlayFabRequestService>(), true);
  Service::Set<TimeService>(timeService);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
