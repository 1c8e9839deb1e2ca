/*
 * Turns the offer manifest into live offers and carries them through purchase, consumption and the
 * start-up popup. Initialize waits for the store, OnStoreReady starts the build once, and
 * SetupOffers attaches the store and experiment handlers only after the offers exist.
 * PurchaseOffer and ConsumeOffer note product and offer as pending; the store's replies name the
 * product, so the handlers look the offer up there and raise the service's own events. Update
 * ticks the offers about once a second, and BootPromoCandidate makes the choice that both popup
 * methods rely on.
 */
#include "game/store/offers/OffersService.h"

#include "engine/reflect/Describe.h"
#include "game/common/reflection/ReflectionHelper.h"
#include "game/config/abtest/ABTestService.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/store/catalogue/Product.h"
#include "game/store/catalogue/StoreFailure.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// Returns its own share of the offer, so a handler can erase the entry and still use the result.
// Null means that no offer is waiting on this product, as when it was bought outside
// PurchaseOffer.
template <class Map>
Shared<Offer> Find(const Map& pending, const Shared<Product>& product) {
  for (const auto& [key, offer] : pending)
    if (key == product) return offer;
  return nullptr;
}

// Removes each entry for the product and does nothing when there is none, so callers need not
// check first.
template <class Map>
void Erase(Map& pending, const Shared<Product>& product) {
  std::erase_if(pending, [&](const auto& entry) { return entry.first == product; });
}

}  // namespace

Shared<Offer> CreateOfferFor(OfferType offerType) {
  // Each offer class declares the kind it serves.
  const auto declared = [](const Type* type) {
    // A missing or non-integer attribute reads as -1.
    const Value kind = type->Attribute("OfferProcessor");
    return kind.Is<int>() ? kind.As<int>() : -1;
  };
  for (const Type* type : ReflectionHelper::GetTypesWithAttribute("OfferProcessor")) {
    // A class that reads the same kind as its base is passed over, so a subclass cannot stand in
    // for the class that declared it. If A reads 2 and its subclass B also reads 2, A serves kind
    // 2; if B reads 3, B serves kind 3.
    const bool ownDeclaration = !type->BaseType() || declared(type->BaseType()) != declared(type);
    if (ownDeclaration && type->IsA(Offer::StaticType()) && type->CanCreate() &&
        declared(type) == int(offerType))
      return type->Create().As<Offer>();
  }
  return nullptr;
}

// Only stores its collaborators. Nothing is subscribed or built until Initialize runs.
OffersService::OffersService(Shared<OfferManifest> offerManifest, Shared<Store> store,
                             Shared<MemoryCard> memoryCard, Shared<PopupInfoConfig> popupInfoConfig,
                             Shared<ABTestService> abTestService, Shared<TimeService> timeService)
    : _store(std::move(store)),
      _memoryCard(std::move(memoryCard)),
      _popupInfoConfig(std::move(popupInfoConfig)),
      _offerManifest(std::move(offerManifest)),
      _timeService(std::move(timeService)),
      _abTestService(std::move(abTestService)) {}

OffersService::~OffersService() {
  PopupService::OnPopupServiceInitialized.RemoveAll(this);
  Dispose();
}

void OffersService::Initialize() {
  if (const auto game = GameManager::Instance())
    game->OnGameManagerUpdated.Add(this, &OffersService::Update);
  EventInstanceMatch3Progression::OnBegunAfresh.Add(
      this, [this](const std::string& idRoot) { ResetOffer(idRoot); });
  // The store may have become ready before this call, in which case its event would not help; the
  // state is therefore tested first and the event is used only when the store is still starting.
  if (_store && _store->IsStoreInitialized()) {
    OnStoreReady();
  } else if (_store) {
    _store->OnIAPStoreInitializedSuccessful.Add(this, &OffersService::OnStoreReady);
  }
  PopupService::WhenCreated(
      this, [this](Ref<PopupService> popups) { popups->RegisterPopupProvider(SharedFrom(this)); });
}

// The destructor calls this too, so it can run a second time after an explicit call. The null
// checks also cover a service made by the default constructor.
void OffersService::Dispose() {
  if (const auto game = GameManager::Instance()) game->OnGameManagerUpdated.RemoveAll(this);
  if (_store) {
    _store->OnIAPStoreInitializedSuccessful.RemoveAll(this);
    _store->RemovePurchaseHandlers(this);
  }
  if (_abTestService) {
    RemoveAll(this, _abTestService->VariantsLoaded, _abTestService->VariantsUpdated);
  }
}

void OffersService::OnStoreReady() {
  _store->OnIAPStoreInitializedSuccessful.RemoveAll(this);
  // Guards against a second build, which would append each offer to _offers again and attach the
  // handlers twice.
  if (_setUp) return;
  _setUp = true;
  SetupOffers();
}

Task<> OffersService::SetupOffers() {
  // Holds a share of the service for as long as the coroutine is suspended, so its members are
  // still there when it resumes.
  const Shared<OffersService> self = SharedFrom(this);
  co_await BuildOffers();
  // Runs after the whole build, so each offer's boot sequence finds the full list in offers().
  for (const auto& offer : _offers) offer->OnBootInitializationSequence();
  _store->OnIAPPurchaseStarted.Add(this, &OffersService::StorePurchaseStarted);
  _store->OnIAPPurchaseSuccessful.Add(this, &OffersService::StorePurchaseSuccessful);
  _store->OnIAPPurchaseFailed.Add(this, &OffersService::StorePurchaseFailed);
  _store->OnIAPConsumeStarted.Add(this, &OffersService::StoreConsumeStarted);
  _store->OnIAPConsumeSuccessful.Add(this, &OffersService::StoreConsumeSuccessful);
  _store->OnIAPConsumeFailed.Add(this, &OffersService::StoreConsumeFailed);
  if (_abTestService) {
    // Variants that have already loaded are applied at once; otherwise the handler applies them
    // later, and it tests the flag again because the event alone is not taken as proof of loading.
    if (_abTestService->variantsHaveLoaded) {
      ApplyABTestVariants();
    } else {
      _abTestService->VariantsLoaded.Add(this, [this] {
        if (_abTestService->variantsHaveLoaded) ApplyABTestVariants();
      });
    }
    _abTestService->VariantsUpdated.Add(this, &OffersService::ApplyABTestVariants);
  }
}

Task<> OffersService::BuildOffers() {
  const Shared<OffersService> self = SharedFrom(this);
  if (!_offerManifest) co_return;
  for (const auto& config : _offerManifest->offerConfigs) {
    if (!config) continue;
    // An entry whose product the store does not have is logged and skipped, so one bad entry does
    // not stop the others from being built.
    const auto product = _store->GetProductInstanceIfAvailable(config->productConfig);
    if (!product) {
      const auto& sku = config->productConfig ? config->productConfig->skuConfig : nullptr;
      Log::Error(
          "Product config is null for offer with UID: {}. Check if the following SKU is included "
          "in the Sku Configs section of the ProductManifest: {}",
          config->UID(), sku ? sku->name : std::string());
      continue;
    }
    // Awaited one at a time, which keeps _offers in the manifest's order. BootPromoCandidate takes
    // the first match, so that order is also the promotion's priority.
    co_await AddOffer(config, product);
  }
}

Task<Shared<Offer>> OffersService::AddOffer(Shared<OfferConfig> config, Shared<Product> product) {
  const Shared<OffersService> self = SharedFrom(this);
  const auto offer = CreateOfferFor(config->offerType);
  if (!offer) co_return nullptr;
  offer->Initialize(config, std::move(product), _memoryCard, config->offerPopupConfig,
                    _timeService);
  co_await offer->Setup();
  // Validity is asked only after Setup has finished. An offer that is not valid still joins
  // _offers, where Update goes on ticking it.
  if (offer->IsOfferValid()) offer->SetOfferToActive();
  _offers.push_back(offer);
  co_return offer;
}

void OffersService::ApplyABTestVariants() {
  for (const auto& offer : _offers) {
    _abTestService->PerformOverrides(Ref<Object>(offer));
    // The overrides come first because they may change the offer's configuration; the product is
    // then looked up again from the result.
    offer->UpdateProduct(
        _store->GetProductInstanceIfAvailable(offer->GetOfferConfig()->productConfig));
  }
}

// Counts the window down and ticks on the first frame that finds it at zero or below. With frames
// of 0.25 seconds, 1 falls to 0 over four frames and the fifth ticks, leaving 0.75; the next tick
// is on the ninth frame, one second later.
void OffersService::Update(float deltaTime) {
  if (_updateWindow > 0) {
    _updateWindow -= deltaTime;
    return;
  }
  // Walks a copy, so an offer added to _offers during a tick cannot invalidate the loop; it is
  // first ticked next time.
  for (const auto& offer : std::vector(_offers)) offer->UpdateOffer(deltaTime);
  _updateWindow = 1 - deltaTime;
}

std::vector<Shared<Offer>> OffersService::GetValidOffers() const {
  std::vector<Shared<Offer>> valid;
  for (const auto& offer : _offers)
    if (offer->IsOfferValid()) valid.push_back(offer);
  return valid;
}

std::vector<Shared<Offer>> OffersService::GetActiveOffers() const {
  std::vector<Shared<Offer>> active;
  for (const auto& offer : _offers)
    if (offer->IsOfferActive()) active.push_back(offer);
  return active;
}

int OffersService::CountOffersHoldingASlot() const {
  int count = 0;
  // Offers still activating count as well, so a slot is seen as taken before its offer becomes
  // active.
  for (const auto& offer : _offers)
    if (offer->IsOfferActive() || offer->IsOfferActivating()) ++count;
  return count;
}

// --- Purchases ---

void OffersService::PurchaseOffer(Shared<Offer> offer, const std::string& how) {
  const Shared<Product> product = offer ? offer->GetProduct() : nullptr;
  if (!product || !_store) {
    // Reported through the same event as a store failure, so listeners need one path only; the
    // offer passed along may itself be null.
    OnPurchaseOfferFailed(
        offer, MakeShared<StoreFailure>("Product is null", StoreFailureReason::ProductUnavailable));
    return;
  }
  // Keeps one entry per product: a repeated purchase replaces the earlier offer. The entry is
  // stored before the store is called, so an event raised during that call already finds it.
  Erase(_offersPendingPurchase, product);
  _offersPendingPurchase.emplace_back(product, offer);
  _store->PurchaseProduct(product, how);
}

void OffersService::StorePurchaseStarted(Shared<Product> product, const std::string&) {
  if (const auto offer = product ? Find(_offersPendingPurchase, product) : nullptr)
    OnPurchaseOfferStarted(offer);
}

void OffersService::StorePurchaseSuccessful(Shared<Product> product) {
  const auto offer = product ? Find(_offersPendingPurchase, product) : nullptr;
  if (!offer) return;
  // The offer records its purchase before the event goes out, so listeners see it as purchased.
  offer->Purchased();
  Erase(_offersPendingPurchase, product);
  OnPurchaseOfferSuccessful(offer);
}

void OffersService::StorePurchaseFailed(Shared<Product> product, Shared<StoreFailure> failure) {
  // A failure without a product cannot be matched to one sale, so all pending purchases are
  // dropped and listeners get a null offer.
  if (!product) {
    _offersPendingPurchase.clear();
    OnPurchaseOfferFailed(nullptr, failure);
    return;
  }
  const auto offer = Find(_offersPendingPurchase, product);
  if (!offer) return;
  Erase(_offersPendingPurchase, product);
  OnPurchaseOfferFailed(offer, failure);
}

Task<bool> OffersService::ConsumeOffer(Shared<Offer> offer) {
  const Shared<OffersService> self = SharedFrom(this);
  if (!offer || !offer->GetProduct() || !_store) {
    OnConsumeOfferFailure(
        offer, MakeShared<StoreFailure>("Product is null", StoreFailureReason::ProductUnavailable));
    co_return false;
  }
  OnConsumeOfferStarted(offer);
  const Shared<Product> product = offer->GetProduct();
  Erase(_offersPendingConsume, product);
  _offersPendingConsume.emplace_back(product, offer);
  // Yields the store's own result, while the consumption events arrive separately through the
  // handlers below.
  co_return co_await _store->ConsumeProduct(product);
}

void OffersService::StoreConsumeStarted(Shared<Product> product) {
  if (const auto offer = product ? Find(_offersPendingConsume, product) : nullptr)
    OnConsumeOfferStarted(offer);
}

void OffersService::StoreConsumeSuccessful(Shared<Product> product) {
  const auto offer = product ? Find(_offersPendingConsume, product) : nullptr;
  if (!offer) return;
  OnConsumeOfferSuccessful(offer);
  Erase(_offersPendingConsume, product);
}

void OffersService::StoreConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure) {
  const auto offer = product ? Find(_offersPendingConsume, product) : nullptr;
  if (!offer) return;
  OnConsumeOfferFailure(offer, failure);
  Erase(_offersPendingConsume, product);
}

// --- Start-up promotion ---

Shared<Offer> OffersService::BootPromoCandidate() const {
  const DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  // Takes the first valid offer that allows the boot promotion and was last shown before now; null
  // when none qualifies.
  for (const auto& offer : GetValidOffers())
    if (offer->CanBeShownInBootPromo() && offer->GetLastTimeShown() < now) return offer;
  return nullptr;
}

bool OffersService::HasPopupForLocation(PopupLocation location) {
  // Only the first candidate is looked at.
  const auto candidate = BootPromoCandidate();
  return candidate && candidate->GetOfferPopupConfig() &&
         candidate->GetOfferPopupConfig()->AllowsLocation(location);
}

void OffersService::DisplayPopup(Action<bool> onDisplayCompleted) {
  const auto candidate = BootPromoCandidate();
  if (!candidate) {
    // The caller gets its answer even when there is nothing to show. Otherwise the callback
    // travels to the window as "OnComplete".
    if (onDisplayCompleted) onDisplayCompleted(false);
    return;
  }
  candidate->UpdateLastTimeShown(DateTime::UtcNow());
  WindowManager::Instance()->NavigateTo(
      "NonStorePopup",
      WindowViewConfiguration::With({{"Offer", candidate},
                                     {"OnComplete", std::move(onDisplayCompleted)},
                                     {"Type", std::string("BootPromo")}}),
      NavigationActionPriority::ExecuteWhenReady);
}

void OffersService::ResetOffer(const std::string& idRoot) {
  for (const auto& offer : _offers)
    if (const auto eventOffer = offer.As<EventOffer>();
        eventOffer && eventOffer->EventIdRoot() == idRoot)
      eventOffer->ClearMemoryCardInformation();
}

int OffersService::GetNumberOfDaysSinceInitialInstallationDate() const {
  const DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  return TimeService::DaysSince(_memoryCard->user->GetTimeOfInitialGameInstall(), now);
}

int OffersService::GetHighestLevelCompleted() const {
  // One more than the save reports: a farthest level of 4 comes back as 5.
  return _memoryCard->planetProgression->FarthestLevelFinished("Primary", "levelNodes") + 1;
}

bool OffersService::HasOfferBeenPurchasedPreviously(const Shared<OfferConfig>& offerConfig) const {
  const auto info =
      offerConfig ? _memoryCard->store->GetPromotionShownInfo(offerConfig->UID()) : nullptr;
  // No configuration and no saved record both count as not purchased.
  return info && info->numberOfTimesPurchased >= 1;
}

}  // namespace quillmoor
