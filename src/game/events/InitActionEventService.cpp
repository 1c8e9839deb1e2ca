#include "engine/reflect/Describe.h"
#include "game/events/EventService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of live events.
class InitActionEventService : public InitAction {
  ENGINE_TYPE(InitActionEventService, InitAction)

 public:
  InitActionEventService()
      : InitAction({"InitActionMetaControllersService", "InitActionPopupService",
                    "InitActionIconButtonService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionPlayerStratification", "InitActionPlayFabServices",
                    "InitActionABTestService", "InitActionInventoryService", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionEventService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionEventService");
}

Routine InitActionEventService::Perform() {
  NotBuiltYet("events");
  Service::Set<EventService>(MakeShared<EventService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
