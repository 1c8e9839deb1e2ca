/*
 * Runs a limited-time sale from its first checks to its end, with its state kept in a saved record
 * found by the UID of its configuration. Initialize hands over the data and services, Setup then
 * builds the constraint handlers, and after that each Tick ends, starts or repairs the offer. The
 * usual path is NonActive, Active, then Expired when time runs out or Completed when the purchase
 * limit is reached. The badge follows that state: it is loaded and registered with the icon button
 * service on activation and taken away at the end. EventOffer keeps this flow but replaces how the
 * remaining time is found and when expiry is allowed.
 */
#include "game/store/offers/Offer.h"

#include <fmt/format.h>

#include "engine/assets/Downloads.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/instance/EventInstance.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/startup/time/TimeSpanUtils.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OfferConstraints.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(OfferPopupConfig) {
  ENGINE_FIELDS(durationInDays, durationInHours, durationInMinutes, frequencyOfSubsequentPopups,
                maxSubsequentPopups, locationOfAppearance, badgeTitle, popupLocation);
}

ENGINE_DESCRIBE(SegmentationConfig) {
  ENGINE_FIELDS(isCurrentLevelActive, minimumCurrentLevel, maximumCurrentLevel,
                isDaysSinceInstallActive, daysSinceInstall, isPayerStatusActive,
                userAverageTransactionPriceMinimum, userAverageTransactionPriceMaximum,
                payerStatus);
}

ENGINE_DESCRIBE(OfferConstraint) {}

ENGINE_DESCRIBE(OfferConfig) {
  ENGINE_FIELDS(uid, productConfig, purchaseLimit, segmentationConfig, offerPopupConfig,
                offerPromoUIConfig, offerConstraints, zuraBaseId, isOfferEnabledWithinClient,
                offerType, shouldDisplayOfferTag);
}

ENGINE_DESCRIBE(EventTypeOfferConfig) { ENGINE_FIELDS(eventIdRoot); }

ENGINE_DESCRIBE(OfferManifest) { ENGINE_FIELDS(offerConfigs); }

// The offers service finds the class of each kind of offer by this attribute.
ENGINE_DESCRIBE(Offer) {
  type.Attribute("OfferProcessor", int(OfferType::StandardLimitedTimeOffer));
}
ENGINE_DESCRIBE(EventOffer) { type.Attribute("OfferProcessor", int(OfferType::EventOffer)); }

namespace {

constexpr char kPrimaryMap[] = "Primary";
constexpr char kLevelNodes[] = "levelNodes";

Shared<IconButtonService> IconButtons() { return Service::Get<IconButtonService>(); }

}  // namespace

// A null override keeps the present value, so either part can be replaced alone. Without a product
// configuration both overrides are dropped.
void OfferConfig::ProcessABTestOverrideData(Shared<RewardData> rewardOverride,
                                            Shared<SKUConfig> skuOverride) {
  if (!productConfig) return;
  if (rewardOverride) productConfig->rewardToGrantAfterPurchase = std::move(rewardOverride);
  if (skuOverride) productConfig->skuConfig = std::move(skuOverride);
}

// Month and day are padded to two digits: a start on 5 March 2024 gives "03_05_2024". The text
// comes from the event's configured start, so it stays the same for the whole run of that event.
std::string EventTypeOfferConfig::EventDateText() const {
  const auto events = Service::Get<EventService>();
  if (!events) return {};
  for (const auto& event : events->activatedEvents()) {
    if (event && event->config && event->config->idRoot == eventIdRoot) {
      const DateTime start = event->config->activeDateTime.startTime;
      return fmt::format("{:02}_{:02}_{}", start.Month(), start.Day(), start.Year());
    }
  }
  return {};
}

// The date makes the key of the saved record differ from run to run: uid "sale" becomes
// "sale_03_05_2024". While no event of the root is activated the date part is empty and the key is
// "sale_", so the record that is found depends on the events being there.
std::string EventTypeOfferConfig::UID() const { return uid + "_" + EventDateText(); }
std::string EventTypeOfferConfig::ZuraBaseId() const { return zuraBaseId + "_" + EventDateText(); }

// --- Offer ---

Offer::~Offer() { Cleanup(); }

// Call this before Setup, which does nothing without a configuration. The lifetime and the
// start-up promotion rules read the popup configuration passed here, not the one that the offer
// configuration refers to.
void Offer::Initialize(Shared<OfferConfig> offerConfig, Shared<Product> product,
                       Shared<MemoryCard> memoryCard, Shared<OfferPopupConfig> offerPopupConfig,
                       Shared<TimeService> timeService) {
  // A copy of its own, so that overrides reach this offer only; what it refers to stays shared.
  _offerConfig = offerConfig ? Clone(offerConfig) : nullptr;
  _product = std::move(product);
  _memoryCard = std::move(memoryCard);
  _offerPopupConfig = std::move(offerPopupConfig);
  _timeService = std::move(timeService);
  _piggyBankService = Service::Get<PiggyBankService>();
}

// Calls Cleanup first, so that a second Setup does not leave two handlers for one constraint. A
// handler joins the list only after its own Initialize has finished, and empty entries are
// skipped.
Task<> Offer::Setup() {
  // Holds the offer until the coroutine ends; otherwise it could be destroyed during a wait if its
  // last owner let go.
  const Shared<Offer> self = SharedFrom(this);
  Cleanup();
  if (!_offerConfig) co_return;
  for (const auto& constraint : _offerConfig->offerConstraints) {
    if (!constraint) continue;
    const auto handler = constraint->CreateHandler();
    if (!handler) continue;
    co_await handler->Initialize(self);
    _offerConstraintHandlers.push_back(handler);
  }
}

// Each handler gets its own Cleanup before it is dropped, because some are subscribed to static
// events that would go on calling them. Both Setup and the destructor come through here; on an
// empty list it does nothing.
void Offer::Cleanup() {
  for (const auto& handler : _offerConstraintHandlers) handler->Cleanup();
  _offerConstraintHandlers.clear();
}

DateTime Offer::UtcNow() const {
  return _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
}

// A last finished index of 11 gives level 12. Missing save data gives 0, which segmentation and
// level constraints then compare like any other level.
int Offer::PlayerLevel() const {
  if (!_memoryCard || !_memoryCard->planetProgression) return 0;
  return _memoryCard->planetProgression->LastLevelIndexFinished(kPrimaryMap, kLevelNodes) + 1;
}

// Finds the record by UID or creates it, so even a question about the state can add a record to
// the save. Without a store or a configuration the caller gets a temporary record: it can be read
// and written without a null check, but what is written is lost.
Shared<ShownPromotionInfo> Offer::GetMemoryCardInformation() {
  if (!_memoryCard || !_memoryCard->store || !_offerConfig) return MakeShared<ShownPromotionInfo>();
  const std::string uid = _offerConfig->UID();
  if (auto info = _memoryCard->store->GetPromotionShownInfo(uid)) return info;
  return _memoryCard->store->CreateAndStorePromotionInfo(uid);
}

// The next question about the offer's state creates a new record under the current UID, so counts
// and times from the removed one no longer apply.
void Offer::ClearMemoryCardInformation() {
  if (!_memoryCard || !_memoryCard->store || !_offerConfig) return;
  _memoryCard->store->RemovePromotionInfo(_offerConfig->UID());
  _memoryCard->SaveGame(true);
}

Shared<OfferPromoUIConfig> Offer::GetOfferPromoUIConfig() const {
  return _offerConfig ? _offerConfig->offerPromoUIConfig : nullptr;
}

// Changes the record in memory; unlike ClearMemoryCardInformation, it does not ask for a save.
void Offer::UpdateLastTimeShown(DateTime dateTime) {
  GetMemoryCardInformation()->lastTimeShown = dateTime;
}

DateTime Offer::GetLastTimeShown() { return GetMemoryCardInformation()->lastTimeShown; }

// The count decides in CanBootPromoBeShownThisBoot whether the promotion may come back, so
// start-ups before the offer runs must not add to it.
void Offer::OnBootInitializationSequence() {
  if (IsOfferActive()) GetMemoryCardInformation()->IncrementPromotionBootCount();
}

// --- Validity ---

bool Offer::IsOfferActive() {
  // Both the client switch and the saved state must agree. With the switch off, a record marked
  // Active makes the offer neither active nor non-active, so Tick neither expires nor starts it.
  // The three questions below read the record alone.
  return _offerConfig && _offerConfig->isOfferEnabledWithinClient &&
         GetMemoryCardInformation()->storeState == NonStoreSaleState::Active;
}

bool Offer::IsOfferNonActive() {
  return GetMemoryCardInformation()->storeState == NonStoreSaleState::NonActive;
}
bool Offer::IsOfferCompleted() {
  return GetMemoryCardInformation()->storeState == NonStoreSaleState::Completed;
}
bool Offer::IsOfferExpired() {
  return GetMemoryCardInformation()->storeState == NonStoreSaleState::Expired;
}

bool Offer::IsOfferValid() {
  // Once it runs, an offer is not asked its checks again: only its time ends it.
  return HasTimeLeftForOffer() &&
         (IsOfferActive() || (SatisfiesConstraints() && IsSegmentationActive()));
}

// Stops at the first refusal. An offer without handlers passes.
bool Offer::SatisfiesConstraints() const {
  for (const auto& handler : _offerConstraintHandlers)
    if (!handler->IsConstraintSatisfied()) return false;
  return true;
}

// All conditions must hold together, and a missing segment admits nobody. The level bounds are
// inclusive: 10 to 20 admits levels 10 and 20, while 10 to 0 admits every level from 10 up.
bool Offer::IsSegmentationActive() {
  const Shared<SegmentationConfig> segment =
      _offerConfig ? _offerConfig->segmentationConfig : nullptr;
  if (!segment) return false;
  const int level = PlayerLevel();
  const bool levelHolds =
      !segment->isCurrentLevelActive ||
      (level >= segment->minimumCurrentLevel &&
       (segment->maximumCurrentLevel == 0 || level <= segment->maximumCurrentLevel));
  // Without user data the install counts as happening now, so the player has 0 days behind them
  // and a requirement of 1 day or more refuses.
  const DateTime installed = _memoryCard && _memoryCard->user
                                 ? _memoryCard->user->GetTimeOfInitialGameInstall()
                                 : UtcNow();
  const bool daysHold = !segment->isDaysSinceInstallActive ||
                        (UtcNow() - installed).Days() >= segment->daysSinceInstall;
  const auto store = _memoryCard ? _memoryCard->store : nullptr;
  // A player without store data is treated as a non-payer with an average price of 0.
  const PayerStatus status = store ? store->GetPayerStatus() : PayerStatus::NonPayer;
  const bool payerHolds = !segment->isPayerStatusActive ||
                          segment->payerStatus == PayerStatus::All ||
                          status == segment->payerStatus;
  // With a limit of 1, one recorded purchase is enough to refuse.
  const bool purchasesLeft =
      GetMemoryCardInformation()->numberOfTimesPurchased < _offerConfig->purchaseLimit;
  const int average = store ? store->GetAverageTransactionPriceToDateUSD() : 0;
  // This range has no switch of its own. A minimum of 500 and a maximum of 0 refuses an average of
  // 499 and admits 500 and above.
  const bool priceHolds = average >= segment->userAverageTransactionPriceMinimum &&
                          (segment->userAverageTransactionPriceMaximum == 0 ||
                           average <= segment->userAverageTransactionPriceMaximum);
  return levelHolds && daysHold && payerHolds && purchasesLeft &&
         _offerConfig->isOfferEnabledWithinClient && priceHolds;
}

// --- Time ---

TimeSpan Offer::GetTimeLeftForOffer() {
  // A date constraint outranks the popup durations: the offer then ends with its window, however
  // long ago it was first shown.
  if (const auto date = GetConstraint<DateOfferConstraintHandler>()) {
    DateTime end = date->GetEndDate();
    // A window meant as local time must be converted, because it is subtracted from a UTC clock.
    if (!date->useUtcNow()) end = end.ToUniversalTime();
    return end - UtcNow();
  }
  // The three parts add up: 1 day, 2 hours and 30 minutes make 26 hours and 30 minutes.
  const TimeSpan duration = _offerPopupConfig
                                ? TimeSpan::FromDays(_offerPopupConfig->durationInDays) +
                                      TimeSpan::FromHours(_offerPopupConfig->durationInHours) +
                                      TimeSpan::FromMinutes(_offerPopupConfig->durationInMinutes)
                                : TimeSpan::Zero();
  // Time runs from the moment Activate stored. If 20 hours of a 26-hour duration have passed, 6
  // are left; after 30 hours the result is minus 4, so callers must expect negative values.
  return duration - (UtcNow() - GetMemoryCardInformation()->initialTimeShown);
}

bool Offer::HasTimeLeftForOffer() {
  // The minimum date marks an offer that has not been shown. Measured from that date, a duration
  // would look long spent and the offer could not start.
  if (GetMemoryCardInformation()->initialTimeShown.Date() == DateTime::MinValue()) return true;
  return GetTimeLeftForOffer() > TimeSpan::Zero();
}

// With an active piggy bank the cap is 2 instead of 3. Reaching the cap counts as full, and
// without an offers service the answer is also full, so nothing starts.
bool Offer::MaximumNumberOfAvailableOffersReached() const {
  const int cap =
      _piggyBankService && _piggyBankService->IsActive(true) ? 2 : MAX_OFFERS_ACTIVE_DEFAULT;
  const auto offers = Service::Get<OffersService>();
  if (!offers) return true;
  return offers->CountOffersHoldingASlot() >= cap;
}

// --- Activation and ticks ---

void Offer::SetOfferToActive() { Activate(); }

// Waits for the badge between claiming the slot and writing the state. A call that comes during
// the wait, for an offer past NonActive or with the slots full leaves everything unchanged.
Task<> Offer::Activate() {
  const Shared<Offer> self = SharedFrom(this);
  if (_activating || !IsOfferNonActive() || MaximumNumberOfAvailableOffersReached()) co_return;
  // The slot is taken before the badge is waited for, so that offers activating together can't
  // all pass the cap.
  _activating = true;
  for (const auto& handler : _offerConstraintHandlers) handler->MarkShown();
  co_await InitializeIconButtonForOffer();
  _activating = false;
  // The record is read again because the offer may have been bought or expired during the wait;
  // that later state must not be overwritten with Active.
  const auto info = GetMemoryCardInformation();
  if (info->storeState != NonStoreSaleState::NonActive) co_return;
  info->storeState = NonStoreSaleState::Active;
  // The clock starts after the badge wait, so a slow download does not shorten the offer.
  info->initialTimeShown = UtcNow();
}

void Offer::UpdateOffer(float) { Tick(); }

// Expiry comes first, so that an offer whose time is up does not get its badge back in the same
// tick.
Task<> Offer::Tick() {
  const Shared<Offer> self = SharedFrom(this);
  if (GetTimeLeftForOffer() <= TimeSpan::Zero() && IsOfferActive()) SetOfferToExpired();
  const auto iconButtons = IconButtons();
  // An offer saved as Active in an earlier run has no registered button yet, and Activate refuses
  // it, so the button is restored here.
  if (IsOfferActive() && IsOfferValid() && iconButtons &&
      !iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(this)))
    co_await InitializeIconButtonForOffer();
  if (IsOfferNonActive()) {
    if (IsOfferValid()) {
      // Activation is not waited for: OnOfferUpdated below can be raised while the offer is still
      // NonActive.
      SetOfferToActive();
    } else if (iconButtons &&
               iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(this))) {
      // The offer no longer qualifies but its button is still registered. The button goes and
      // listeners hear of an expiry, yet the record stays NonActive, so a later tick may start the
      // offer again.
      iconButtons->UnregisterIconButtonProvider(Ref<IIconButtonProvider>(this));
      ReleaseIconButton();
      OnOfferExpired(self);
    }
  }
  OnOfferUpdated(self);
}

void Offer::Unregister() {
  if (const auto iconButtons = IconButtons())
    iconButtons->UnregisterIconButtonProvider(Ref<IIconButtonProvider>(this));
}

// The early return keeps a second call from raising OnOfferExpired again for the same record. The
// event is raised before the state changes, so a listener called on the spot still reads the
// earlier state.
void Offer::SetOfferToExpired() {
  const auto info = GetMemoryCardInformation();
  if (info->storeState == NonStoreSaleState::Expired) return;
  Unregister();
  ReleaseIconButton();
  OnOfferExpired(SharedFrom(this));
  info->storeState = NonStoreSaleState::Expired;
}

// With a limit of 2, the first purchase only raises the count; the second completes the offer and
// removes its badge. Completion does not raise OnOfferExpired.
void Offer::Purchased() {
  const auto info = GetMemoryCardInformation();
  info->IncrementNumberOfTimesPurchased();
  if (!_offerConfig || info->numberOfTimesPurchased < _offerConfig->purchaseLimit) return;
  info->storeState = NonStoreSaleState::Completed;
  Unregister();
  ReleaseIconButton();
}

// --- Start-up promotion ---

bool Offer::HasExceededDisplayCount() {
  // With a maximum of 4, recorded displays of 0 to 3 leave room and 4 does not. Without a popup
  // configuration there is no limit.
  return _offerPopupConfig && GetMemoryCardInformation()->numberOfTimesPromotionDisplayed >=
                                  _offerPopupConfig->maxSubsequentPopups;
}

// A count of 0 passes at once. With a frequency of 3, counts of 1, 4 and 7 pass, while 2 and 3 do
// not.
bool Offer::CanBootPromoBeShownThisBoot() {
  const int boots = GetMemoryCardInformation()->numberOfTimesApplicationBootSinceShown;
  if (boots == 0) return true;
  const int frequency = _offerPopupConfig ? _offerPopupConfig->frequencyOfSubsequentPopups : 1;
  // A remainder by 0 is taken to be the count itself.
  return (frequency == 0 ? boots : boots % frequency) == 1;
}

// The flag at the end lives in this object and not in the save. It blocks a second promotion in
// the same run even if the saved counts would allow one.
bool Offer::CanBeShownInBootPromo() {
  return !MaximumNumberOfAvailableOffersReached() && !HasExceededDisplayCount() &&
         CanBootPromoBeShownThisBoot() && !_hasTheOfferBeenDisplayedAsPopupThisBoot;
}

Task<Ref<StarterBundlePromoUI>> Offer::DisplayAsBootPromo(Ref<Transform> parent) {
  const Shared<Offer> self = SharedFrom(this);
  if (!CanBeShownInBootPromo()) co_return nullptr;
  if (IsOfferNonActive()) SetOfferToActive();
  // The display is counted before the panel is loaded, so a second call during the load is
  // refused. A panel that fails to load has been counted too.
  GetMemoryCardInformation()->IncrementPromotionDisplayCount();
  _hasTheOfferBeenDisplayedAsPopupThisBoot = true;
  co_return co_await Display(parent);
}

// Returns null when the prefab reference, the instance or its view is missing. The view is handed
// over only after its Init has finished.
Task<Ref<StarterBundlePromoUI>> Offer::Display(Ref<Transform> parent) {
  const Shared<Offer> self = SharedFrom(this);
  const auto promo = GetOfferPromoUIConfig();
  if (!promo || !promo->gameObjectReferenceToOfferPromoUIPrefab) co_return nullptr;
  const Ref<SceneObject> instance =
      co_await promo->gameObjectReferenceToOfferPromoUIPrefab.InstantiateAsync(parent);
  if (!instance) co_return nullptr;
  const auto view = instance->GetComponentInChildren<StarterBundlePromoUI>();
  if (!view) co_return nullptr;
  co_await view->Init(self);
  co_return view;
}

// --- Side badge ---

bool Offer::HasIconButtonForLocation(PopupLocation location) {
  // The two locations must share at least one bit. For an active offer IsOfferValid comes down to
  // time left, so the button disappears at the deadline even before a tick has expired the offer.
  return _offerPopupConfig && _offerPopupConfig->AllowsLocation(location) && IsOfferActive() &&
         IsOfferValid();
}

Task<> Offer::DisplayIconButton(Ref<RectTransform> parent, PopupLocation) {
  const Shared<Offer> self = SharedFrom(this);
  // An existing badge moves to the new parent instead of being built again, so there is one badge
  // per offer. The parent must not be null, as its transform is read.
  if (_offerInGameBadge) {
    _offerInGameBadge->transform->SetParent(parent->transform, false);
    // The screen it comes from took its button away as that screen went: here it takes taps.
    if (!_offerInGameBadge->isHidden()) _offerInGameBadge->Show();
    co_return;
  }
  const auto promo = GetOfferPromoUIConfig();
  if (!promo || !promo->gameObjectReferenceToOfferPromoUIBadgePrefab) co_return;
  const Ref<SceneObject> instance =
      co_await promo->gameObjectReferenceToOfferPromoUIBadgePrefab.InstantiateAsync(
          parent->transform);
  if (!instance) co_return;
  _offerInGameBadge = instance->GetComponent<OfferInGameBadge>();
  if (_offerInGameBadge) _offerInGameBadge->Init(self);
}

// Downloads, loads and then registers, in that order, so that the service is not told of a button
// whose prefab failed to load. A valid handle means the load was already begun, and the call ends
// there.
Task<> Offer::InitializeIconButtonForOffer() {
  const Shared<Offer> self = SharedFrom(this);
  const auto iconButtons = IconButtons();
  const auto promo = GetOfferPromoUIConfig();
  if (!iconButtons || _offerInGameBadgePrefabHandle.IsValid() || !promo ||
      !promo->gameObjectReferenceToOfferPromoUIBadgePrefab)
    co_return;
  const std::string address = promo->gameObjectReferenceToOfferPromoUIBadgePrefab.address;
  co_await Downloads::Start({address})->AsTask();
  // The handle is kept in the offer so that ReleaseIconButton can release the prefab later.
  _offerInGameBadgePrefabHandle = Assets::Load<SceneObject>(address);
  const Ref<SceneObject> prefab = co_await _offerInGameBadgePrefabHandle.AsTask();
  // Registration is checked after the waits, because another call may have registered the offer in
  // the meantime.
  if (prefab && !iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(this)))
    iconButtons->RegisterIconButtonProvider(Ref<IIconButtonProvider>(this));
}

void Offer::ClearInGameBadge() {
  if (_offerInGameBadge) Destroy(_offerInGameBadge->sceneObject);
  _offerInGameBadge = nullptr;
}

// The badge is destroyed before the prefab it was made from is released. Resetting the handle lets
// InitializeIconButtonForOffer load it again.
void Offer::ReleaseIconButton() {
  ClearInGameBadge();
  if (_offerInGameBadgePrefabHandle.IsValid()) _offerInGameBadgePrefabHandle.Release();
  _offerInGameBadgePrefabHandle = {};
}

// --- Texts and prices ---

float Offer::GetOfferPrice() const {
  const auto store = Service::Get<Store>();
  if (!store || !_offerConfig || !_offerConfig->productConfig ||
      !_offerConfig->productConfig->skuConfig)
    return 0;
  return float(store->GetSkuPriceForRegion(_offerConfig->productConfig->skuConfig));
}

// The original price, shown against the sale price from GetOfferPrice. In both, 0 stands for a
// price that could not be found.
float Offer::GetSlashedPrice() const {
  const auto store = Service::Get<Store>();
  const auto promo = GetOfferPromoUIConfig();
  if (!store || !promo || !promo->originalPriceOfProductNowOnSale) return 0;
  return float(store->GetSkuPriceForRegion(promo->originalPriceOfProductNowOnSale));
}

// The original price goes first and the sale price second; the banner texts below pass them in the
// same order.
std::string Offer::GetInGameBadgeHeader() const {
  const auto promo = GetOfferPromoUIConfig();
  if (!promo || !promo->uniqueAttributeUIConfig) return {};
  return promo->uniqueAttributeUIConfig->GetValueText(GetSlashedPrice(), GetOfferPrice(),
                                                      Service::Get<LocalizationService>());
}

std::string Offer::GetBannerValueText() const {
  const auto promo = GetOfferPromoUIConfig();
  if (!promo || !promo->uniqueAttributeUIConfig) return {};
  return promo->uniqueAttributeUIConfig->GetBannerValueText(GetSlashedPrice(), GetOfferPrice(),
                                                            Service::Get<LocalizationService>());
}

std::string Offer::GetBannerSubText() const {
  const auto promo = GetOfferPromoUIConfig();
  if (!promo || !promo->uniqueAttributeUIConfig) return {};
  return promo->uniqueAttributeUIConfig->GetBannerSubtext(GetSlashedPrice(), GetOfferPrice(),
                                                          Service::Get<LocalizationService>());
}

std::string Offer::GetInGameBadgeDescription() {
  const TimeSpan left = GetTimeLeftForOffer();
  // Exactly zero still goes through the formatter; only a negative rest takes the fixed text.
  if (left < TimeSpan::Zero()) return "00:00:00";
  return TimeSpanUtils::FormatTimeSpanToString(left);
}

// --- EventOffer ---

EventOffer::EventOffer() { EventService::OnEventsUpdated.Add(this, &EventOffer::OnEventsUpdated); }

// The event is static and outlives the offer, so an entry left behind would call into a destroyed
// object.
EventOffer::~EventOffer() { EventService::OnEventsUpdated.RemoveAll(this); }

// Reacts to the first update only, since it unsubscribes at once; the start-up is therefore
// counted a single time. An EventTypeOfferConfig takes its UID from the activated events, so
// counting at this point reaches the record those events name.
void EventOffer::OnEventsUpdated() {
  EventService::OnEventsUpdated.RemoveAll(this);
  OnBootInitializationSequence();
  _eventServiceHasUpdatedEvents = true;
}

// The base Setup must finish first, because GetConstraint searches the handlers it builds.
// Handlers of an absent kind stay null, and GetTimeLeftForOffer chooses its source by that.
Task<> EventOffer::Setup() {
  const Shared<Offer> self = SharedFrom(this);
  co_await Offer::Setup();
  _eventInstanceConstraintHandler = GetConstraint<EventInstanceConstraintHandler>();
  _lastDayOfEventTypeOfferConstraintHandler =
      GetConstraint<LastDayOfEventTypeOfferConstraintHandler>();
  _dateOfferConstraintHandler = GetConstraint<DateOfferConstraintHandler>();
}

std::string EventOffer::EventIdRoot() const {
  return _lastDayOfEventTypeOfferConstraintHandler
             ? _lastDayOfEventTypeOfferConstraintHandler->EventIdRoot()
             : std::string();
}

// The first handler present decides, in the order event instance, last day, date; the popup
// durations play no part. A missing event gives zero, which counts as ended.
TimeSpan EventOffer::GetTimeLeftForOffer() {
  const auto events = Service::Get<EventService>();
  const DateTime now = UtcNow();
  if (_eventInstanceConstraintHandler) {
    const auto instance =
        events ? events->GetActiveEventInstance(_eventInstanceConstraintHandler->GetEventId())
               : nullptr;
    return instance && instance->config ? instance->config->activeDateTime.endTime - now
                                        : TimeSpan::Zero();
  }
  if (_lastDayOfEventTypeOfferConstraintHandler) {
    if (!events) return TimeSpan::Zero();
    // Zero stands unless a linked event is found, and an event is linked only during its last 24
    // hours.
    TimeSpan left = TimeSpan::Zero();
    // Every linked event is walked: the last one listed wins.
    for (const auto& event : events->activatedEvents())
      if (_lastDayOfEventTypeOfferConstraintHandler->IsEventLinked(event))
        left = event->config->activeDateTime.endTime - now;
    return left;
  }
  if (_dateOfferConstraintHandler) return _dateOfferConstraintHandler->GetEndDate() - now;
  return TimeSpan::Zero();
}

// Unlike the base, this gives no free pass to an offer that has not been shown: without time left
// on its event it cannot start.
bool EventOffer::HasTimeLeftForOffer() { return GetTimeLeftForOffer() > TimeSpan::Zero(); }

void EventOffer::SetOfferToExpired() {
  // Until the events have been updated in this run, an ended event may still be about to run on.
  if (_eventServiceHasUpdatedEvents) Offer::SetOfferToExpired();
}

}  // namespace quillmoor
