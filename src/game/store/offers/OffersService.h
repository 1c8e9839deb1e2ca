#pragma once

#include "game/store/Store.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace engine {
class Animator;
}  // namespace engine

namespace quillmoor {

class ABTestService;
class MemoryCard;
class StarterBundlePromoUI;
class TimeService;

/// Which kind of offer a configuration builds.
enum class OfferType { StandardLimitedTimeOffer, EventOffer };

/// A limited-time sale of one product to some players.
class OfferConfig : public Asset {
  ENGINE_TYPE(OfferConfig, Asset)

 public:
  std::string uid;
  Shared<ProductConfig> productConfig;
  /// Purchases after which the offer is completed.
  int purchaseLimit = 1;
  std::string zuraBaseId;
  bool isOfferEnabledWithinClient = true;
  OfferType offerType = OfferType::StandardLimitedTimeOffer;
  bool shouldDisplayOfferTag = true;
};

/// Every offer of the game, in the order in which they are weighed.
class OfferManifest : public Asset {
  ENGINE_TYPE(OfferManifest, Asset)

 public:
  std::vector<Shared<OfferConfig>> offerConfigs;
};

/// A product that is sold to some players for a time.
class Offer : public Object, public ITransaction {
 public:
  TransactionType GetTransactionType() const override { return TransactionType::Offer; }
  /// Counts a purchase, and completes the offer at its limit.
  void Purchased() { NotBuiltYet("store"); }
  /// Builds the offer's promotion panel under the anchor; none until the offers are built.
  Task<Ref<StarterBundlePromoUI>> Display(Ref<Transform> /*anchor*/) {
    NotBuiltYet("store");
    return CompletedTask(Ref<StarterBundlePromoUI>());
  }
  /// The same panel, as a promotion at the start of the game.
  Task<Ref<StarterBundlePromoUI>> DisplayAsBootPromo(Ref<Transform> /*anchor*/) {
    NotBuiltYet("store");
    return CompletedTask(Ref<StarterBundlePromoUI>());
  }

  Shared<Product> product;
};

/// An offer's promotion panel: what it holds, its price, and its close and buy buttons.
class StarterBundlePromoUI : public Component {
  ENGINE_TYPE(StarterBundlePromoUI, Component)

 public:
  Event<> OnClosePressed;
  Event<Shared<Offer>> OnPurchasePressed;

  Shared<Offer> offer() const { return _offer; }
  /// Its close button's animator, whose state "NormalClosePopUp" is the one that takes a press.
  Ref<Animator> closeButtonAnimator() const { return _closeButtonAnimator; }
  void TurnOnParticleSystems() { NotBuiltYet("store"); }
  void TurnOffParticleSystems() { NotBuiltYet("store"); }
  void PreHide() { NotBuiltYet("store"); }
  void OnForeground() { NotBuiltYet("store"); }
  void WindowAnimationEnded(GUIAnimationContext) { NotBuiltYet("store"); }
  void CleanUp() { NotBuiltYet("store"); }

 private:
  Shared<Offer> _offer;
  Ref<Animator> _closeButtonAnimator;
};

/// Chooses and sells the offers.
class OffersService : public Object, public IPopupProvider {
 public:
  OffersService() = default;
  OffersService(Shared<OfferManifest> offerManifest, Shared<Store> store,
                Shared<MemoryCard> memoryCard, Shared<PopupInfoConfig> popupInfoConfig,
                Shared<ABTestService> abTestService, Shared<TimeService> timeService);
  ~OffersService() override;

  /// Joins the popup queue, at once or when it is created.
  void Initialize();

  const Shared<OfferManifest>& GetOfferManifest() const { return _offerManifest; }
  /// The offers that passed their checks, in the manifest's order.
  std::vector<Shared<Offer>> GetValidOffers() const {
    NotBuiltYet("store");
    return {};
  }

  // The store's purchase and consumption events, for the offers.
  Event<Shared<Offer>> OnPurchaseOfferStarted, OnPurchaseOfferSuccessful, OnConsumeOfferStarted,
      OnConsumeOfferSuccessful;
  Event<Shared<Offer>, Shared<StoreFailure>> OnPurchaseOfferFailed, OnConsumeOfferFailure;

  /// Buys the offer's product through the store; the outcome arrives as the events above.
  void PurchaseOffer(Shared<Offer> offer, const std::string& /*howTheUserArrivedAtPurchasing*/) {
    NotBuiltYet("store");
    OnPurchaseOfferFailed(offer, MakeShared<StoreFailure>("Offers are not sold yet",
                                                          StoreFailureReason::ProductUnavailable));
  }

  Task<bool> ConsumeOffer(Shared<Offer> offer) {
    NotBuiltYet("store");
    return CompletedTask(false);
  }

  bool HasPopupForLocation(PopupLocation) override {
    NotBuiltYet("store");
    return false;
  }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _popupInfoConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override {
    NotBuiltYet("store");
    onDisplayCompleted(false);
  }

 private:
  Shared<OfferManifest> _offerManifest;
  Shared<Store> _store;
  Shared<MemoryCard> _memoryCard;
  Shared<PopupInfoConfig> _popupInfoConfig;
  Shared<ABTestService> _abTestService;
  Shared<TimeService> _timeService;
};

}  // namespace quillmoor
