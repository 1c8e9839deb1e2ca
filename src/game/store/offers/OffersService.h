#pragma once

#include "game/store/Store.h"
#include "game/store/offers/Offer.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace quillmoor {

/// Owns every offer of the game: builds them once the store is ready, ticks them about once a
/// second, sells them through the store, and offers the start-up promotion.
class OffersService : public Object, public IPopupProvider {
 public:
  OffersService() = default;
  OffersService(Shared<OfferManifest> offerManifest, Shared<Store> store,
                Shared<MemoryCard> memoryCard, Shared<PopupInfoConfig> popupInfoConfig,
                Shared<ABTestService> abTestService, Shared<TimeService> timeService);
  ~OffersService() override;

  /// Joins the frame updates, the store's readiness and the popup queue.
  void Initialize();
  /// Lets go of the store's events and the frame updates.
  void Dispose();

  const Shared<OfferManifest>& GetOfferManifest() const { return _offerManifest; }
  /// Every offer built, in the manifest's order.
  const std::vector<Shared<Offer>>& offers() const { return _offers; }
  /// The offers that passed their checks, in the manifest's order.
  std::vector<Shared<Offer>> GetValidOffers() const;
  std::vector<Shared<Offer>> GetActiveOffers() const;
  /// The active offers and those whose activation is under way.
  int CountOffersHoldingASlot() const;
  bool HasCurrentOffer() const { return !GetValidOffers().empty(); }

  // The store's purchase and consumption events, for the offers.
  Event<Shared<Offer>> OnPurchaseOfferStarted, OnPurchaseOfferSuccessful, OnConsumeOfferStarted,
      OnConsumeOfferSuccessful;
  Event<Shared<Offer>, Shared<StoreFailure>> OnPurchaseOfferFailed, OnConsumeOfferFailure;

  /// Buys the offer's product through the store; the outcome arrives as the events above.
  void PurchaseOffer(Shared<Offer> offer, const std::string& howTheUserArrivedAtPurchasing);
  Task<bool> ConsumeOffer(Shared<Offer> offer);

  bool HasPopupForLocation(PopupLocation location) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _popupInfoConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  /// Offers the event offers of that id root afresh.
  void ResetOffer(const std::string& idRoot);
  int GetNumberOfDaysSinceInitialInstallationDate() const;
  int GetHighestLevelCompleted() const;
  bool HasOfferBeenPurchasedPreviously(const Shared<OfferConfig>& offerConfig) const;

  /// Builds the offer of a configuration that sells this product, and starts it when it may.
  Task<Shared<Offer>> AddOffer(Shared<OfferConfig> config, Shared<Product> product);

  /// One frame of the given length: the offers tick once a second has run down.
  void Update(float deltaTime);

 private:
  void OnStoreReady();
  Task<> SetupOffers();
  Task<> BuildOffers();
  void ApplyABTestVariants();
  Shared<Offer> BootPromoCandidate() const;
  void StorePurchaseStarted(Shared<Product> product, const std::string& how);
  void StorePurchaseSuccessful(Shared<Product> product);
  void StorePurchaseFailed(Shared<Product> product, Shared<StoreFailure> failure);
  void StoreConsumeStarted(Shared<Product> product);
  void StoreConsumeSuccessful(Shared<Product> product);
  void StoreConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure);

  Shared<Store> _store;
  std::vector<Shared<Offer>> _offers;
  Shared<MemoryCard> _memoryCard;
  Shared<PopupInfoConfig> _popupInfoConfig;
  Shared<OfferManifest> _offerManifest;
  Shared<TimeService> _timeService;
  Shared<ABTestService> _abTestService;
  float _updateWindow = 1;
  std::vector<std::pair<Shared<Product>, Shared<Offer>>> _offersPendingPurchase;
  std::vector<std::pair<Shared<Product>, Shared<Offer>>> _offersPendingConsume;
  bool _setUp = false;
};

/// Makes the offer of the class that declares itself for that kind; none for an unknown kind.
Shared<Offer> CreateOfferFor(OfferType offerType);

}  // namespace quillmoor
