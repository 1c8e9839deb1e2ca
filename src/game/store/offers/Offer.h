#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/time/DateTime.h"
#include "game/save/record/StoreSlot.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/store/Store.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class EventInstance;
class EventService;
class Offer;
class OfferConstraintHandler;
class OfferInGameBadge;
class OfferPromoUIConfig;
class PiggyBankService;
class SKUConfig;
class StarterBundlePromoUI;
struct ShownPromotionInfo;

/// Which kind of offer a configuration builds.
enum class OfferType { StandardLimitedTimeOffer, EventOffer };

/// An offer's lifetime, how often it comes back at start-up, and where it may appear.
class OfferPopupConfig : public Asset {
  ENGINE_TYPE(OfferPopupConfig, Asset)

 public:
  int durationInDays = 0;
  int durationInHours = 0;
  int durationInMinutes = 0;
  /// Start-ups between two promotions of the same offer (see `Offer::CanBootPromoBeShownThisBoot`).
  int frequencyOfSubsequentPopups = 1;
  int maxSubsequentPopups = 4;
  std::string locationOfAppearance = "Meta";
  std::string badgeTitle = "Sale";
  PopupLocation popupLocation = PopupLocation::All;

  bool AllowsLocation(PopupLocation location) const {
    return (int(popupLocation) & int(location)) != 0;
  }
};

/// The players an offer is for.
class SegmentationConfig : public Asset {
  ENGINE_TYPE(SegmentationConfig, Asset)

 public:
  bool isCurrentLevelActive = false;
  int minimumCurrentLevel = 0;
  int maximumCurrentLevel = 0;  ///< 0: no upper bound.
  bool isDaysSinceInstallActive = false;
  int daysSinceInstall = 0;
  bool isPayerStatusActive = false;
  /// Average purchase price in US cents; always applies, and 0 to 0 admits everyone.
  int userAverageTransactionPriceMinimum = 0;
  int userAverageTransactionPriceMaximum = 0;  ///< 0: no upper bound.
  PayerStatus payerStatus = PayerStatus::All;
};

/// What must hold before an offer may start; it names the check that asks it.
class OfferConstraint : public Asset {
  ENGINE_TYPE(OfferConstraint, Asset)

 public:
  virtual Shared<OfferConstraintHandler> CreateHandler() const = 0;
};

/// A limited-time sale of one product to some players.
class OfferConfig : public Asset {
  ENGINE_TYPE(OfferConfig, Asset)

 public:
  virtual std::string UID() const { return uid; }
  virtual std::string ZuraBaseId() const { return zuraBaseId; }
  /// Replaces the reward or the SKU of the shared product configuration, for every holder.
  void ProcessABTestOverrideData(Shared<RewardData> rewardOverride, Shared<SKUConfig> skuOverride);

  std::string uid;
  Shared<ProductConfig> productConfig;
  /// Purchases after which the offer is completed.
  int purchaseLimit = 1;
  Shared<SegmentationConfig> segmentationConfig;
  Shared<OfferPopupConfig> offerPopupConfig;
  Shared<OfferPromoUIConfig> offerPromoUIConfig;
  std::vector<Shared<OfferConstraint>> offerConstraints;
  std::string zuraBaseId;
  bool isOfferEnabledWithinClient = true;
  OfferType offerType = OfferType::StandardLimitedTimeOffer;
  bool shouldDisplayOfferTag = true;
};

/// An offer that rides on the runs of a live event: each run keeps its own saved record.
class EventTypeOfferConfig : public OfferConfig {
  ENGINE_TYPE(EventTypeOfferConfig, OfferConfig)

 public:
  std::string UID() const override;
  std::string ZuraBaseId() const override;
  /// "MM_DD_YYYY" of the first activated event of the root; empty when there is none.
  std::string EventDateText() const;

  std::string eventIdRoot;
};

/// Every offer of the game, in the order in which they are weighed.
class OfferManifest : public Asset {
  ENGINE_TYPE(OfferManifest, Asset)

 public:
  std::vector<Shared<OfferConfig>> offerConfigs;
};

/// A product that is sold to some players for a time: it starts when its checks pass and a slot
/// is free, and ends when its time is up or it has been bought often enough.
class Offer : public Object, public ITransaction, public IIconButtonProvider {
  ENGINE_TYPE(Offer, Object)

 public:
  static constexpr int MAX_OFFERS_ACTIVE_DEFAULT = 3;

  ~Offer() override;

  Event<Shared<Offer>> OnOfferUpdated, OnOfferExpired;

  void Initialize(Shared<OfferConfig> offerConfig, Shared<Product> product,
                  Shared<MemoryCard> memoryCard, Shared<OfferPopupConfig> offerPopupConfig,
                  Shared<TimeService> timeService);
  /// Builds the constraint checks, in authored order.
  virtual Task<> Setup();
  void Cleanup();
  /// Counts a start-up while the offer runs.
  void OnBootInitializationSequence();
  /// Starts the offer when a slot is free; the caller does not wait.
  void SetOfferToActive();
  /// One tick; the caller does not wait.
  void UpdateOffer(float deltaTime);
  /// Counts a purchase, and completes the offer at its limit.
  void Purchased();
  void UpdateProduct(Shared<Product> product) { _product = std::move(product); }
  const Shared<Product>& GetProduct() const { return _product; }
  const Shared<OfferConfig>& GetOfferConfig() const { return _offerConfig; }
  Shared<OfferPromoUIConfig> GetOfferPromoUIConfig() const;
  const Shared<OfferPopupConfig>& GetOfferPopupConfig() const { return _offerPopupConfig; }
  void UpdateLastTimeShown(DateTime dateTime);
  DateTime GetLastTimeShown();

  bool CanBeShownInBootPromo();
  bool IsOfferValid();
  bool IsOfferActive();
  bool IsOfferNonActive();
  bool IsOfferCompleted();
  bool IsOfferExpired();
  bool SatisfiesConstraints() const;
  bool IsSegmentationActive();
  bool HasExceededDisplayCount();
  bool CanBootPromoBeShownThisBoot();
  bool MaximumNumberOfAvailableOffersReached() const;
  /// Between the start of an activation and its end: the offer holds a slot already.
  bool IsOfferActivating() const { return _activating; }

  /// Builds the offer's promotion panel under the parent.
  Task<Ref<StarterBundlePromoUI>> Display(Ref<Transform> parent);
  /// The same panel as a promotion at start-up; none when the offer may not be one now.
  Task<Ref<StarterBundlePromoUI>> DisplayAsBootPromo(Ref<Transform> parent);

  std::string GetInGameBadgeHeader() const;
  std::string GetBannerValueText() const;
  std::string GetBannerSubText() const;
  /// The time left, or "00:00:00" once it is past.
  std::string GetInGameBadgeDescription();
  float GetOfferPrice() const;
  float GetSlashedPrice() const;
  void ClearInGameBadge();
  void ReleaseIconButton();
  Task<> InitializeIconButtonForOffer();

  /// The saved record, made when missing.
  Shared<ShownPromotionInfo> GetMemoryCardInformation();
  /// Removes the saved record, and saves with a cloud copy.
  void ClearMemoryCardInformation();
  /// The first check of that kind, or none.
  template <class T>
  Shared<T> GetConstraint() const {
    for (const auto& handler : _offerConstraintHandlers)
      if (const auto found = handler.template As<T>()) return found;
    return nullptr;
  }

  TransactionType GetTransactionType() const override { return TransactionType::Offer; }

  bool HasIconButtonForLocation(PopupLocation location) override;
  IconButtonService::DisplaySide GetDisplaySide() override {
    return IconButtonService::DisplaySide::Right;
  }
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;

  virtual TimeSpan GetTimeLeftForOffer();
  virtual bool HasTimeLeftForOffer();
  virtual void SetOfferToExpired();
  void UpdateOfferShownAsPopup() { _hasTheOfferBeenDisplayedAsPopupThisBoot = true; }

  /// Now in UTC, by the server when there is a time service.
  DateTime UtcNow() const;
  /// The last finished level of the main map, plus one; 0 before the first.
  int PlayerLevel() const;

 protected:
  Task<> Activate();
  Task<> Tick();
  void Unregister();

  Shared<Product> _product;
  Shared<OfferConfig> _offerConfig;
  Shared<MemoryCard> _memoryCard;
  Shared<OfferPopupConfig> _offerPopupConfig;
  bool _hasTheOfferBeenDisplayedAsPopupThisBoot = false;
  AssetHandle<SceneObject> _offerInGameBadgePrefabHandle;
  Ref<OfferInGameBadge> _offerInGameBadge;
  std::vector<Shared<OfferConstraintHandler>> _offerConstraintHandlers;
  Shared<TimeService> _timeService;
  Shared<PiggyBankService> _piggyBankService;
  /// An activation that waits for its badge: it holds a slot already.
  bool _activating = false;
};

class DateOfferConstraintHandler;
class EventInstanceConstraintHandler;
class LastDayOfEventTypeOfferConstraintHandler;

/// An offer whose time follows a live event.
class EventOffer : public Offer {
  ENGINE_TYPE(EventOffer, Offer)

 public:
  EventOffer();
  ~EventOffer() override;

  Task<> Setup() override;
  TimeSpan GetTimeLeftForOffer() override;
  bool HasTimeLeftForOffer() override;
  void SetOfferToExpired() override;
  /// The id root of its last-day constraint; empty without one.
  std::string EventIdRoot() const;

 private:
  void OnEventsUpdated();

  Shared<EventInstanceConstraintHandler> _eventInstanceConstraintHandler;
  Shared<DateOfferConstraintHandler> _dateOfferConstraintHandler;
  Shared<LastDayOfEventTypeOfferConstraintHandler> _lastDayOfEventTypeOfferConstraintHandler;
  bool _eventServiceHasUpdatedEvents = false;
};

}  // namespace quillmoor
