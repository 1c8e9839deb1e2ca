#include "game/store/offers/OffersService.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

ENGINE_DESCRIBE(OfferConfig) {
  ENGINE_FIELDS(uid, productConfig, purchaseLimit, zuraBaseId, isOfferEnabledWithinClient,
                offerType, shouldDisplayOfferTag);
}

ENGINE_DESCRIBE(OfferManifest) { ENGINE_FIELDS(offerConfigs); }
ENGINE_DESCRIBE(StarterBundlePromoUI) { ENGINE_FIELDS(_closeButtonAnimator); }

OffersService::OffersService(Shared<OfferManifest> offerManifest, Shared<Store> store,
                             Shared<MemoryCard> memoryCard, Shared<PopupInfoConfig> popupInfoConfig,
                             Shared<ABTestService> abTestService, Shared<TimeService> timeService)
    : _offerManifest(std::move(offerManifest)),
      _store(std::move(store)),
      _memoryCard(std::move(memoryCard)),
      _popupInfoConfig(std::move(popupInfoConfig)),
      _abTestService(std::move(abTestService)),
      _timeService(std::move(timeService)) {}

OffersService::~OffersService() { PopupService::OnPopupServiceInitialized.RemoveAll(this); }

void OffersService::Initialize() {
  // The offers follow the game's frame updates and the store's readiness.
  NotBuiltYet("store");
  PopupService::WhenCreated(
      this, [this](Ref<PopupService> popups) { popups->RegisterPopupProvider(SharedFrom(this)); });
}

}  // namespace quillmoor
