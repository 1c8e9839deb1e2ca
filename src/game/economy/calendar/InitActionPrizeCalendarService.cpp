#include "engine/reflect/Describe.h"
#include "game/economy/calendar/PrizeCalendarService.h"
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
  const auto calendar = MakeShared<PrizeCalendarService>();
  calendar->Init(Service::Get<TimeService>(), Service::Get<MemoryCard>(),
                 Service::Get<PopupService>(), Service::Get<ZuraService>());
  Service::Set<PrizeCalendarService>(calendar);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
