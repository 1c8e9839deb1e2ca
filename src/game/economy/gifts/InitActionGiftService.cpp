#include "engine/reflect/Describe.h"
#include "game/economy/gifts/GiftService.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the gift service.
class InitActionGiftService : public InitAction {
  ENGINE_TYPE(InitActionGiftService, InitAction)

 public:
  InitActionGiftService()
      : InitAction({"InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionLocalization", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionGiftService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionGiftService");
}

Routine InitActionGiftService::Perform() {
  const auto gifts = MakeShared<GiftService>();
  gifts->Init(Service::Get<MemoryCard>(), Service::Get<RewardService>(),
              Service::Get<PopupService>(), Service::Get<ZuraService>(),
              Service::Get<TimeService>(), Service::Get<LocalizationService>());
  Service::Set<GiftService>(gifts);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
