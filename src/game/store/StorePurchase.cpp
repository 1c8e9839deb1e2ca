// The road of a purchase through the store: the request, the platform's answers, the receipt's
// validation by the backend, the record, the consumption, and the grant of what was paid and not
// granted.
#include <algorithm>

#include "engine/loop/Time.h"
#include "game/backend/api/PlayFabModels.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/store/Store.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "sdk/purchase/store/BaseStorekit.h"

namespace quillmoor {

using sdk::storekit::StorekitProductPtr;

namespace {

// Reports are matched to purchases by product id, so one without a product or an id cannot be
// matched.
bool HasId(const StorekitProductPtr& product) { return product && !product->ProductId.empty(); }

/// Takes the product that waits for the purchase of `id` off the waiting ones, or answers none.
Shared<Product> TakePending(OrderedMap<std::string, Shared<Product>>& waiting,
                            const std::string& id) {
  const auto pending = waiting.find(id);
  if (pending == waiting.end()) return nullptr;
  // Copied before the erase, which destroys the map's own entry; the copy keeps the product alive
  // for the event that the caller raises.
  Shared<Product> product = pending->second;
  waiting.erase(pending);
  return product;
}

}  // namespace

// The refusals come first, and each ends in `OnIAPPurchaseFailed` without a start having been
// raised or the platform having been asked. Past them the product waits under its id until
// `OnPurchaseSuccess`, `OnPurchaseDeferred` or `OnPurchaseFail` picks it up.
void Store::PurchaseProduct(Shared<Product> product,
                            const std::string& howTheUserArrivedAtPurchasing) {
  if (!product || !_storeKit) {
    return PurchaseProductFailed(
        nullptr,
        MakeShared<StoreFailure>("Product is null", StoreFailureReason::ProductUnavailable));
  }
  if (HasPurchasesNotConsumed()) {
    return PurchaseProductFailed(
        product, MakeShared<StoreFailure>("IAP Existing Purchase Pending",
                                          StoreFailureReason::ExistingPurchasePending));
  }
  if (!HasInternetAccess()) {
    return PurchaseProductFailed(
        product,
        MakeShared<StoreFailure>("IAP Store no Internet", StoreFailureReason::NetworkError));
  }
  const std::string id = product->GetExternalStoreUID();
  // The platform's answers find the product by this id, so it has to be entered before the
  // platform is asked. A second request for the same id replaces the waiting product.
  _productExternalUIDToProductCurrentlyPendingPurchase[id] = product;
  // Raised ahead of the platform's call, so that handlers see the start before any outcome.
  OnIAPPurchaseStarted(product, howTheUserArrivedAtPurchasing);
  // The platform may refuse at once, through `OnPurchaseFail`, before this returns.
  _storeKit->PurchaseProduct(id);
}

// The shared end of a purchase that is refused or fails: it informs analytics and the log if they
// are there, then raises the event. It does not touch the waiting purchases. Callers take the
// product off before they call, so that a handler which at once tries the same product again does
// not lose its new entry. `failure` must not be none.
void Store::PurchaseProductFailed(Shared<Product> product, Shared<StoreFailure> failure) {
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendIAPPurchaseFailedAppError(std::string(EnumName(failure->Reason)));
  if (_logReporter) _logReporter->SendBreadCrumb("Store Failure with : " + failure->ToString());
  OnIAPPurchaseFailed(product, failure);
}

// The id decides the road: a deferred one joins the purchases paid and not consumed, a waiting one
// goes to the receipt's validation, and any other is reported and passed on as a failure.
void Store::OnPurchaseSuccess(const StorekitProductPtr& storekitProduct) {
  const std::string id = storekitProduct ? storekitProduct->ProductId : std::string();
  // A payment that the platform deferred is granted like any purchase paid and not consumed.
  if (_deferredPurchases.contains(id)) {
    // Taken off first, so that a later purchase of the same product is treated as an ordinary one.
    _deferredPurchases.erase(id);
    ValidateUnconsumedPurchase(storekitProduct);
    return;
  }
  const auto pending = _productExternalUIDToProductCurrentlyPendingPurchase.find(id);
  if (pending == _productExternalUIDToProductCurrentlyPendingPurchase.end()) {
    if (_logReporter)
      _logReporter->ReportNonFatalState("Store - Purchased Product " + id + " Not Found",
                                        "Could not find the product ID in the list of pending "
                                        "purchases");
    // For an id that nothing waits under, this raises no event. For a report without an id it
    // drops all the waiting purchases and raises one failure without a product.
    OnPurchaseFail(storekitProduct,
                   {"Product is null", sdk::storekit::StorekitFailureReason::ProductUnavailable});
    return;
  }
  // The product stays among the waiting ones while the backend checks it, and each outcome of the
  // validation takes it off. It is passed by value, so it outlives the erasing of its entry.
  ValidateProductPurchaseWithPlayFab(pending->second);
}

// The payment is still to come. Whoever waits for this purchase is told it has not gone through;
// once paid, the platform reports it again and it is granted then.
void Store::OnPurchaseDeferred(const StorekitProductPtr& storekitProduct) {
  if (!HasId(storekitProduct)) return;
  const Shared<Product> product =
      TakePending(_productExternalUIDToProductCurrentlyPendingPurchase, storekitProduct->ProductId);
  if (!product) return;
  // Noted before the failure is raised, so that a payment reported while the handlers run already
  // takes the deferred road.
  _deferredPurchases.insert(storekitProduct->ProductId);
  PurchaseProductFailed(product,
                        MakeShared<StoreFailure>("IAP Purchase Deferred",
                                                 StoreFailureReason::ExistingPurchasePending));
}

void Store::OnPurchaseFail(const StorekitProductPtr& storekitProduct,
                           sdk::storekit::StorekitFailure failure) {
  const auto storeFailure = MakeShared<StoreFailure>(failure);
  // Without an id the failure could belong to any waiting purchase, so all are dropped and a
  // single event without a product is raised.
  if (!HasId(storekitProduct)) {
    _productExternalUIDToProductCurrentlyPendingPurchase.clear();
    return PurchaseProductFailed(nullptr, storeFailure);
  }
  const Shared<Product> product =
      TakePending(_productExternalUIDToProductCurrentlyPendingPurchase, storekitProduct->ProductId);
  // Nothing waits under this id, for example because the purchase was deferred or has already
  // failed, so no second failure is raised for it.
  if (!product) return;
  PurchaseProductFailed(product, storeFailure);
}

// Asks the backend about the receipt and leaves the outcome to its answer. The callbacks hold the
// product themselves, so they do not depend on its entry among the waiting ones.
void Store::ValidateProductPurchaseWithPlayFab(Shared<Product> product) {
  const std::string id = product->GetExternalStoreUID();
  // The screen waiting for this purchase is told; the platform keeps it, and reports it as paid
  // and not consumed at the next start.
  if (!IsInBackendCatalogue(id) || !_playFabRequestService) {
    _productExternalUIDToProductCurrentlyPendingPurchase.erase(id);
    PurchaseProductFailed(
        product, MakeShared<StoreFailure>("IAP product missing from the backend catalogue",
                                          StoreFailureReason::NoMatchingCatalogItemForReceipt));
    return;
  }
  // A missing receipt is sent as empty strings instead of ending the purchase here, so this case
  // also ends in one of the two callbacks.
  const auto receipt = product->GetProductReceipt();
  _playFabRequestService->VerifyIAPReceiptGoogle(
      receipt ? receipt->GetStoreTransactionReceipt() : std::string(),
      receipt ? receipt->GetStoreTransactionSignature() : std::string(),
      product->GetStoreTransactionCurrencyType(), product->GetPriceInUSDCentesimalUnits(),
      {Bind(this, [this, product](
                      const PlayFabResult&) { OnPlayFabIAPPurchaseValidationSuccess(product); }),
       Bind(this, [this, product](const PlayFabError& error) {
         // Erased before the event, so that a handler which retries the product keeps the entry it
         // has just made.
         _productExternalUIDToProductCurrentlyPendingPurchase.erase(product->GetExternalStoreUID());
         PurchaseProductFailed(product, MakeShared<StoreFailure>(error.Error, error.ErrorMessage));
       })});
}

void Store::OnPlayFabIAPPurchaseValidationSuccess(Shared<Product> product) {
  const auto receipt = product->GetProductReceipt();
  _memoryCard->store->AddProductPurchased(
      product->GetExternalStoreUID(), product->GetPriceInCentesimalUnits(),
      product->GetPriceInUSDCentesimalUnits(),
      TimeConstants::ToUniversalString(_timeService->UtcNow()),
      receipt ? receipt->GetStoreTransactionOrderId() : std::string());
  // Written now: a purchase killed before its grant still counts in the player's history.
  _memoryCard->SaveGame(false);
  // Until it is consumed the purchase counts as not consumed, here and at the next start.
  _productsPendingConsume[product->GetExternalStoreUID()] = product;
  // Raised once the purchase is saved and counted as not consumed, because a handler may consume
  // it at once. `OnConsumeSuccess` then erases the entry made above; an entry made after this
  // event would outlast the consumption and block later purchases.
  OnIAPPurchaseSuccessful(product);
  _productExternalUIDToProductCurrentlyPendingPurchase.erase(product->GetExternalStoreUID());
  if (const auto ads = Service::Get<AdsService>()) ads->TryResetEndOfLevelInterstitialConfig();
}

void Store::OnPendingPurchase(const StorekitProductPtr& storekitProduct) {
  if (!HasId(storekitProduct)) return;
  // The platform now lists the payment as made, so the id is no longer deferred; left there, it
  // would send a later purchase of the same product down the wrong road.
  _deferredPurchases.erase(storekitProduct->ProductId);
  ValidateUnconsumedPurchase(storekitProduct);
}

// Needs a product with an id. `OnPendingPurchase` checks for one, and the deferred ids come only
// from reports that had one.
void Store::ValidateUnconsumedPurchase(const StorekitProductPtr& storekitProduct) {
  const auto already = [&](const std::vector<StorekitProductPtr>& list) {
    return std::ranges::any_of(list, [&](const StorekitProductPtr& entry) {
      return entry->ProductId == storekitProduct->ProductId;
    });
  };
  // The platform may report the same purchase more than once. An id already on either list is not
  // added again, whether it still waits for the backend or has been passed for granting.
  if (already(_productsPreviouslyPurchasedHadErrorConsuming) ||
      already(_unconsumedPurchasesToValidate))
    return;
  _unconsumedPurchasesToValidate.push_back(storekitProduct);
  ValidateWaitingUnconsumedPurchases();
}

// A purchase the backend refused was never granted and must not be now: only a receipt that it
// finds forged or of another app is dropped. Any other answer grants it, as a receipt already
// used is one the backend saw when it was bought.
void Store::ValidateWaitingUnconsumedPurchases() {
  // Until the backend's side of the store is ready, the purchases stay on the list. They count in
  // `HasPurchasesNotConsumed` meanwhile, so new purchases are refused.
  if (!_playFabRequestService || !_storePlayFabInitializationCompletedSuccessfully) return;
  // The loop runs over a copy, because an answer that arrives inside the call erases from the list
  // itself.
  for (const auto& storekitProduct : std::vector(_unconsumedPurchasesToValidate)) {
    const auto product = GetProductFromStorekitProduct(storekitProduct);
    // Either answer takes the purchase off the waiting list; only a grant puts it on the list from
    // which the start-up popup takes its products.
    const auto settle = [this, storekitProduct](bool grant) {
      std::erase(_unconsumedPurchasesToValidate, storekitProduct);
      if (grant) _productsPreviouslyPurchasedHadErrorConsuming.push_back(storekitProduct);
    };
    // A purchase whose product the store does not know is checked too. A product without
    // configuration is built around the platform's record just to read the receipt, and the price
    // is sent as 0.
    const auto probe = product ? product : MakeShared<Product>(nullptr, storekitProduct);
    const auto productReceipt = probe->GetProductReceipt();
    _playFabRequestService->VerifyIAPReceiptGoogle(
        productReceipt ? productReceipt->GetStoreTransactionReceipt() : std::string(),
        productReceipt ? productReceipt->GetStoreTransactionSignature() : std::string(),
        storekitProduct->Currency, product ? product->GetPriceInUSDCentesimalUnits() : 0,
        {Bind(this, [settle](const PlayFabResult&) { settle(true); }),
         Bind(this, [this, settle, storekitProduct](const PlayFabError& error) {
           const auto reason = StoreFailure::MapAndSetStoreFailureReason(error.Error);
           const bool refused = reason == StoreFailureReason::InvalidReceipt ||
                                reason == StoreFailureReason::InvalidBundleID;
           if (refused && _logReporter)
             _logReporter->ReportNonFatalState(
                 "Store - Unconsumed Purchase Refused " + storekitProduct->ProductId,
                 error.ErrorMessage);
           settle(!refused);
         })});
  }
}

Task<bool> Store::ConsumeProduct(Shared<Product> product) {
  if (!product || !_storeKit) {
    OnIAPConsumeFailed(nullptr, MakeShared<StoreFailure>("Product is null",
                                                         StoreFailureReason::ProductUnavailable));
    co_return false;
  }
  OnIAPConsumeStarted(product);
  const auto storekitProduct = product->GetStoreKitProduct();
  // Without the platform's record there is nothing to consume: the caller gets false, and no
  // failure event is raised.
  if (!storekitProduct) co_return false;
  // Entered before the platform is asked, because `OnConsumeFail` ignores ids that are not in this
  // map and the task awaited below would then never end. A purchase left from an earlier start may
  // not be in it yet.
  _productsPendingConsume[storekitProduct->ProductId] = product;
  co_return co_await ConsumeProductAsync(storekitProduct);
}

Task<bool> Store::ConsumeProductAsync(StorekitProductPtr storekitProduct) {
  // The first consumption that the store reports, of any product, ends it: one at a time.
  const TaskSource<bool> outcome;
  // Both handlers are in place before the platform is called, as it may answer inside the call;
  // the outcome is then already set when it is awaited.
  const auto onSuccess =
      OnIAPConsumeSuccessful.AddOwnerless([outcome](Shared<Product>) { outcome.SetResult(true); });
  const auto onFailure = OnIAPConsumeFailed.AddOwnerless(
      [outcome](Shared<Product>, Shared<StoreFailure>) { outcome.SetResult(false); });
  _storeKit->ConsumeProduct(storekitProduct, nullptr);
  const bool consumed = co_await outcome.AsTask();
  // Both handlers go, whichever of them was called: they have no owner to be removed by, and one
  // left behind would answer for a later consumption.
  OnIAPConsumeSuccessful.Remove(onSuccess);
  OnIAPConsumeFailed.Remove(onFailure);
  co_return consumed;
}

// The purchase leaves both lists before the event is raised, so that whoever resumes on the event
// no longer finds it counted as unconsumed.
void Store::OnConsumeSuccess(const StorekitProductPtr& storekitProduct) {
  if (storekitProduct) {
    _productsPendingConsume.erase(storekitProduct->ProductId);
    const auto first = std::ranges::find_if(_productsPreviouslyPurchasedHadErrorConsuming,
                                            [&](const StorekitProductPtr& entry) {
                                              return entry->ProductId == storekitProduct->ProductId;
                                            });
    if (first != _productsPreviouslyPurchasedHadErrorConsuming.end())
      _productsPreviouslyPurchasedHadErrorConsuming.erase(first);
  }
  // Raised even when no product is found, since `ConsumeProductAsync` waits for this event.
  OnIAPConsumeSuccessful(GetProductFromStorekitProduct(storekitProduct));
}

void Store::OnConsumeFail(const StorekitProductPtr& storekitProduct,
                          sdk::storekit::StorekitFailure failure) {
  const auto storeFailure = MakeShared<StoreFailure>(failure);
  // A failure without an id still raises the event, so that a waiting consumption ends.
  if (!HasId(storekitProduct)) return OnIAPConsumeFailed(nullptr, storeFailure);
  // Ids that are not being consumed are ignored. The entry is kept after a failure, so the
  // purchase goes on counting as not consumed and can be tried again.
  if (!_productsPendingConsume.contains(storekitProduct->ProductId)) return;
  OnIAPConsumeFailed(GetProductFromStorekitProduct(storekitProduct), storeFailure);
}

namespace {

// The product's id alone is not enough, as the same product can be bought again under another
// order. Orders without a receipt have an empty order id, so for them the product decides.
bool SameOrder(const OrderBeingGranted& a, const OrderBeingGranted& b) {
  return a.externalStoreUID == b.externalStoreUID && a.orderID == b.orderID;
}

}  // namespace

// Notes the order twice: in `_ordersGrantingNow`, so that the search for ungranted orders in this
// run leaves it alone, and in the save, for a later start. The returned order has to be given to
// `EndGrantOfOrder` whatever the outcome. `product` must not be none.
OrderBeingGranted Store::BeginGrantOfOrder(const Shared<Product>& product) {
  const auto receipt = product->GetProductReceipt();
  OrderBeingGranted order{product->GetExternalStoreUID(),
                          receipt ? receipt->GetStoreTransactionOrderId() : std::string()};
  _ordersGrantingNow.push_back(order);
  // An order left in the save by an earlier attempt is neither entered again nor saved again.
  if (_memoryCard && _memoryCard->store && !_memoryCard->store->IsBeingGranted(order)) {
    _memoryCard->store->AddOrderBeingGranted(order);
    _memoryCard->SaveGame(false);
  }
  return order;
}

void Store::EndGrantOfOrder(const OrderBeingGranted& order, bool granted) {
  const auto running = std::ranges::find_if(
      _ordersGrantingNow, [&](const OrderBeingGranted& kept) { return SameOrder(kept, order); });
  // Takes off one entry only, so another grant of the same order that is still running keeps its
  // own.
  if (running != _ordersGrantingNow.end()) _ordersGrantingNow.erase(running);
  // This changes the save's contents but does not write them. The callers hold saving meanwhile,
  // so that the goods and the end of the order are written together.
  if (granted && _memoryCard && _memoryCard->store)
    _memoryCard->store->RemoveOrderBeingGranted(order);
}

// Looks among the store's own products, then among the instances already made for other services,
// and last in the manifest. The last step serves an early start, when the service behind an offer
// may not have asked for its product yet.
Shared<Product> Store::FindProductForOrder(const std::string& externalStoreUID) {
  if (auto product = GetProductFromStoreUID(externalStoreUID)) return product;
  if (const auto known = _externalServiceProducts.find(externalStoreUID);
      known != _externalServiceProducts.end())
    return known->second;
  for (const auto& config : _productManifest->GetExternalProductConfigs())
    if (config && config->skuConfig && config->skuConfig->externalStoreIDGoogle == externalStoreUID)
      return GetProductInstanceIfAvailable(config);
  return nullptr;
}

// An order that the platform still holds is granted on the usual road, as a purchase not
// consumed; one it holds no more was consumed by a start that was ended before its goods were
// saved.
Task<> Store::GrantOrdersConsumedAndNotGranted() {
  // Leaves the mark below unset while there is no save to read, so a later call can still do the
  // search.
  if (_ordersConsumedAndNotGrantedLookedFor || !_memoryCard || !_memoryCard->store) co_return;
  _ordersConsumedAndNotGrantedLookedFor = true;
  // What is held is read now; the goods are given once every service of the start is there.
  const auto held = _storeKit->GetProcessedProducts();
  // The order id decides when there is one: if the save has order A and the platform holds the
  // same product under order B, then A is not held and is granted. An order without an id is
  // compared by product. A record without a receipt does not count as held.
  const auto stillHeld = [&](const OrderBeingGranted& order) {
    return std::ranges::any_of(held, [&](const StorekitProductPtr& kitProduct) {
      if (!kitProduct || !kitProduct->Receipt) return false;
      return order.orderID.empty() ? kitProduct->ProductId == order.externalStoreUID
                                   : kitProduct->Receipt->orderId == order.orderID;
    });
  };
  std::vector<std::pair<OrderBeingGranted, Shared<Product>>> toGrant;
  for (const OrderBeingGranted& order : std::vector(_memoryCard->store->GetOrdersBeingGranted())) {
    // An order that this run is already granting is left to that grant, or its goods would be
    // given twice.
    if (stillHeld(order) || std::ranges::any_of(_ordersGrantingNow, [&](const auto& running) {
          return SameOrder(running, order);
        }))
      continue;
    const auto product = FindProductForOrder(order.externalStoreUID);
    if (!product || !product->GetRewardData()) {
      if (_logReporter)
        _logReporter->ReportNonFatalState(
            "Store - Order Consumed And Not Granted " + order.orderID,
            "The product " + order.externalStoreUID + " cannot be granted; kept for a later start");
      continue;
    }
    toGrant.emplace_back(order, product);
  }
  if (toGrant.empty()) co_return;
  co_await Until([] { return GameManager::isReady; });
  // The grants are not awaited, so several can be under way at once; each marks its own order and
  // holds saving for itself.
  for (auto& [order, product] : toGrant) GrantOrderConsumedAndNotGranted(order, product);
}

Task<> Store::GrantOrderConsumedAndNotGranted(OrderBeingGranted order, Shared<Product> product) {
  // This copy keeps the save alive while the coroutine is suspended, for the hold and for the last
  // write.
  const Shared<MemoryCard> card = _memoryCard;
  const auto rewards = Service::Get<RewardService>();
  if (!rewards) co_return;
  _ordersGrantingNow.push_back(order);
  // Without the hold the goods could be written before the order's end, and a start that was ended
  // in between would grant them a second time.
  const MemorySystemBase::SaveHold hold(card);
  // The reward is given directly and not through the product, whose processor would first ask the
  // platform to consume a purchase it no longer holds.
  const bool granted = co_await rewards->ConsumeReward(product->GetRewardData(), true);
  EndGrantOfOrder(order, granted);
  // Asked for after the order has been removed, so the write contains both the goods and the
  // order's end. A grant that failed leaves the order for a later start.
  if (granted) card->SaveGame(true);
}

// Counts purchases made or being consumed in this run, earlier ones ready to be granted, and
// earlier ones the backend has not answered for. Without the platform's store the answer is false.
bool Store::HasPurchasesNotConsumed() const {
  return _storeKit && (!_productsPendingConsume.empty() ||
                       !_productsPreviouslyPurchasedHadErrorConsuming.empty() ||
                       !_unconsumedPurchasesToValidate.empty());
}

// Earlier purchases come first, then those of this run, and a product on both lists appears once.
// Purchases still waiting for the backend are left out, so this can be empty while
// `HasPurchasesNotConsumed` is true.
std::vector<Shared<Product>> Store::GetPurchaseNonConsumedProducts() const {
  std::vector<Shared<Product>> products;
  if (!_storeKit) return products;
  const auto add = [&](const Shared<Product>& product) {
    if (product && std::ranges::find(products, product) == products.end())
      products.push_back(product);
  };
  for (const auto& storekitProduct : _productsPreviouslyPurchasedHadErrorConsuming)
    add(GetProductFromStorekitProduct(storekitProduct));
  for (const auto& [id, product] : _productsPendingConsume) add(product);
  return products;
}

void Store::PopulateNonConsumedProductsFromStoreKit() {
  if (!_storeKit) return;
  // Entries are keyed by product id, so repeating the call does not double them; records that
  // match no product of the store are passed over.
  for (const auto& storekitProduct : _storeKit->GetProcessedProducts())
    if (const auto product = GetProductFromStorekitProduct(storekitProduct))
      _productsPendingConsume[storekitProduct->ProductId] = product;
}

// Purchases still with the backend count: the popup waits for its answer.
bool Store::HasPopupForLocation(PopupLocation location) {
  return location == PopupLocation::Boot &&
         (!GetPurchaseNonConsumedProducts().empty() || !_unconsumedPurchasesToValidate.empty());
}

Shared<PopupInfoConfig> Store::GetPopupInfoConfig() {
  const auto config = MakeShared<PopupInfoConfig>();
  config->SetPriority(PopupPriority::PendingIAPTransaction);
  return config;
}

void Store::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayStoreAsync(std::move(onDisplayCompleted));
}

// Shows the updating dialog, waits for the backend, then grants the purchases one at a time, with
// a popup for each one granted. It reports true at the end even if none was granted.
Task<> Store::DisplayStoreAsync(Action<bool> onDisplayCompleted) {
  const auto input = InputManager::Instance();
  input->AddLockContext(InputManagerLockContext::Purchasing);
  const OpenScreenAsyncOperation updating(
      std::string(ConfirmationPopupWindowLogic::kWindowId),
      OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
      ConfirmationPopupWindowLogic::CreateConfirmationConfiguration(
          Localized("content_update_header"), Localized("store_updating_purchase"), "", {}, {}));
  const Ref<Window> dialog = co_await updating.AsTask();
  // The backend is given a while to answer for the purchases it has not checked yet.
  const double giveUp = Time::PreciseUnscaledNow() + VALIDATION_PATIENCE;
  // With a patience of 10 seconds, a wait begun at 100 ends once the clock passes 110. Purchases
  // unanswered by then are not granted by this popup and stay on the waiting list.
  co_await Until([this, giveUp] {
    return _unconsumedPurchasesToValidate.empty() || Time::PreciseUnscaledNow() > giveUp;
  });

  // One configuration serves all the popups. It can be refilled for each product because the loop
  // waits for the previous window to hide first.
  const auto parameters = MakeShared<PrizePopupConfig>();
  parameters->rewardStatus = RewardStatus::ProcessedAndSucceeded;
  parameters->rewardService = Service::Get<RewardService>();
  parameters->popupMessage = Localized("store_updating_purchase");
  // The list is a separate copy, so consuming a product can change the store's own lists while the
  // loop runs.
  for (const auto& product : GetPurchaseNonConsumedProducts()) {
    parameters->rewardToGrant = product->GetRewardData();
    parameters->transaction = product;
    // Each product gets a new listener, so closing a popup marks only the product it was shown
    // for.
    parameters->listenerForGrantPopupEvents = std::make_shared<CaptureGrantRewardPopupEvents>();
    parameters->listenerForGrantPopupEvents->OnGrantRewardPopupClosed.AddOwnerless(
        [product] { product->SetPurchasedOffer(); });
    // A purchase that could not be granted shows no popup, and the loop goes on to the next one.
    if (!co_await Service::Get<RewardService>()->ConsumeReward(product, true)) continue;
    const OpenScreenAsyncOperation grant("GrantRewardPopup",
                                         OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow,
                                         WindowViewConfiguration::WithList({parameters}));
    const Ref<Window> grantWindow = co_await grant.AsTask();
    // Input is released while the reward's popup is open, so that the player can act on it, and
    // locked again before the next grant.
    input->RemoveLockContext(InputManagerLockContext::Purchasing);
    co_await CloseScreenAsyncOperation(grantWindow,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
    input->AddLockContext(InputManagerLockContext::Purchasing);
  }
  input->RemoveLockContext(InputManagerLockContext::Purchasing);
  co_await CloseScreenAsyncOperation(dialog, CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  // Called last, when the lock and the dialog are gone, so that what follows starts with neither
  // in its way.
  onDisplayCompleted(true);
}

}  // namespace quillmoor
