#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

/// Starts the game's clock.
class InitActionTimeService : public InitAction {
  ENGINE_TYPE(InitActionTimeService, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionTimeService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionTimeService");
}

Routine InitActionTimeService::Perform() {
  const auto timeService = MakeShared<TimeService>();
  timeService->Init(Service::Get<PlayFabRequestService>(), true);
  Service::Set<TimeService>(timeService);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
