/*
 * Loads the offer manifest and the popup's configuration, builds the offers service from them and
 * from services that must already exist, then registers and initialises it. The step names the
 * steps it depends on, and reports completion whether or not the loads succeeded.
 */
#include "game/config/abtest/ABTestService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/store/offers/OffersService.h"

namespace quillmoor {

namespace {

constexpr char MANIFEST[] = "Assets/Data/Quillmoor/Store/Sales/OfferManifest.asset";
constexpr char POPUP[] =
    "Assets/Data/Quillmoor/PopupService/PopupInfoConfigs/OfferServicePopupConfig.asset";

}  // namespace

/// Creates the service of limited offers.
QUILLMOOR_START_UP_STEP(InitActionOfferService, "InitActionAssetLoader", "InitActionTimeService",
                        "InitActionMemoryCard", "InitActionABTestService", "InitActionIAPStore",
                        "InitActionGameManagerMisc", "InitActionEventService")

Routine InitActionOfferService::Perform() {
  // The load is kept apart from its result because Succeeded is asked of it later. The second load
  // starts only when this one has ended.
  const auto manifestLoad = Assets::Load<OfferManifest>(MANIFEST);
  const auto manifest = co_await manifestLoad;
  const auto popupLoad = Assets::Load<PopupInfoConfig>(POPUP);
  const auto popupInfoConfig = co_await popupLoad;
  // Both assets are needed: if either fails, no offers service is registered.
  if (manifestLoad.Succeeded() && popupLoad.Succeeded()) {
    const auto offers = MakeShared<OffersService>(
        manifest, Service::Get<Store>(), Service::Get<MemoryCard>(), popupInfoConfig,
        Service::Get<ABTestService>(), Service::Get<TimeService>());
    // Registered before it is initialised.
    Service::Set<OffersService>(offers);
    offers->Initialize();
  }
  OnComplete();
}

}  // namespace quillmoor
