/*
 * Creates the piggy bank at start-up and registers it as a service, an icon button provider and a
 * popup provider. Perform only starts SetUp, which awaits the configuration, does the remaining
 * work in order and then completes the step.
 */
#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/store/Store.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

namespace {

constexpr char PIGGY_BANK_CONFIG[] = "PiggyBankServiceConfig";

/// Completes `step` once the piggy bank is there.
Task<> SetUp(InitAction* step) {
  // A configuration that failed to load is passed on as none.
  const auto config = co_await Assets::Load<PiggyBankServiceConfig>(PIGGY_BANK_CONFIG);
  // Overrides go in before the service is built, so it is constructed from the adjusted
  // configuration.
  if (const auto experiments = Service::Get<ABTestService>()) experiments->PerformOverrides(config);
  // Used below without a null check, so the memory card must already be registered when this runs.
  const auto memoryCard = Service::Get<MemoryCard>();
  const auto piggyBank = MakeShared<PiggyBankService>(
      config, memoryCard->store->GetPiggyBankMemoryCardRecord(), Service::Get<TimeService>(),
      Service::Get<Store>(), Service::Get<RewardService>(), memoryCard->planetProgression,
      memoryCard->user, [memoryCard] { memoryCard->SaveGame(true); });
  Service::Set<PiggyBankService>(piggyBank);
  // The same instance under a second type, so either lookup reaches one shared state.
  Service::Set<PiggyBank>(piggyBank);
  if (const auto iconButtons = Service::Get<IconButtonService>())
    iconButtons->RegisterIconButtonProvider(piggyBank);
  PopupService::WhenCreated(piggyBank.get(), [piggyBank](Ref<PopupService> popups) {
    popups->RegisterPopupProvider(piggyBank);
  });
  // Comes last, so whatever waits for this step finds the services registered.
  step->OnComplete();
}

}  // namespace

/// Creates the piggy bank. The step completes some frames after its routine ends.
QUILLMOOR_START_UP_STEP(InitActionPiggyBankService, "InitActionAssetLoader",
                        "InitActionPopupService", "InitActionIconButtonService",
                        "InitActionTimeService", "InitActionMemoryCard", "InitActionRewardService",
                        "InitActionABTestService", "InitActionIAPStore")

Routine InitActionPiggyBankService::Perform() {
  // Not awaited, so this routine ends while loading may still be under way.
  SetUp(this);
  co_return;
}

}  // namespace quillmoor
