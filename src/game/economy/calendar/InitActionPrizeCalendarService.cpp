#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the daily prize calendar.
class InitActionPrizeCalendarService : public InitAction {
  ENGINE_TYPE(InitActionPrizeCalendarService, InitAction)

 public:
  InitActionPrizeCalendarService()
      : InitAction({"InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPrizeCalendarService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPrizeCalendarService");
}

Routine InitActionPrizeCalendarService::Perform() {
  NotBuiltYet("economy");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
