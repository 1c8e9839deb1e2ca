/*
 * Builds the gift service, starts its loading and registers it for the rest of the game. `Init` is
 * a task that is not awaited here, so the step can complete, and others can find the service,
 * before the gift list has loaded.
 */
#include "game/economy/gifts/GiftService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the gift service.
QUILLMOOR_START_UP_STEP(InitActionGiftService, "InitActionPopupService", "InitActionTimeService",
                        "InitActionMemoryCard", "InitActionLocalization", "InitActionZura")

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
