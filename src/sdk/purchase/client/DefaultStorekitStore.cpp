/*
 * Stands between the game and a `IStorekit`: it starts purchases, receives the outcome as the
 * storekit's listener, and passes it on to the game's listeners. A purchase is saved by product id
 * before it starts, handed to the listeners, marked fulfilled, consumed, and removed from the
 * saved records when the consumption succeeds. New and pending purchases share `FulfillPurchase`,
 * and the saved mark tells it whether the items were already handed out. `Initialize` has to
 * succeed before anything can be bought.
 */
#include "sdk/purchase/client/DefaultStorekitStore.h"

#include <algorithm>

#include "engine/reflect/Enum.h"
#include "sdk/common/utils/Error.h"

namespace sdk::storekit {
namespace {

// Empty for a null product, so callers can treat a missing product and a missing id as one case.
std::string IdOf(const StorekitProductPtr& product) {
  return product ? product->ProductId : std::string();
}

}  // namespace

// Keeps a weak reference, so the caller must hold the listener for as long as it wants notices.
// Null is ignored, and so is a second add, which would otherwise deliver each notice twice.
void StorekitClientNotifier::AddListener(const std::shared_ptr<IStorekitClientListener>& listener) {
  if (!listener) return;
  if (std::ranges::any_of(_listeners,
                          [&](const auto& entry) { return entry.lock() == listener; })) {
    return;
  }
  _listeners.push_back(listener);
}

void StorekitClientNotifier::RemoveListener(
    const std::shared_ptr<IStorekitClientListener>& listener) {
  std::erase_if(_listeners, [&](const auto& entry) {
    const auto alive = entry.lock();
    // Entries whose listener is gone are dropped on the same pass.
    return !alive || alive == listener;
  });
}

void StorekitClientNotifier::Notify(const std::function<void(IStorekitClientListener&)>& notice) {
  // Works on a copy, because a listener may add or remove listeners while it is being told. One
  // added meanwhile hears from the next notice on; one removed meanwhile can still get this one.
  const auto listeners = _listeners;
  for (const auto& entry : listeners) {
    if (const auto listener = entry.lock()) notice(*listener);
  }
}

std::shared_ptr<DefaultStorekitStore> DefaultStorekitStore::Create(
    std::shared_ptr<IStorekit> storekit, const std::shared_ptr<IStorekitClientListener>& listener,
    std::shared_ptr<IKQProvider> kqProvider,
    std::shared_ptr<IPersistablePurchaseHandler> persistablePurchaseHandler) {
  // Registering needs a shared pointer to the store, which does not exist inside the constructor,
  // so it is done here once the object is owned.
  std::shared_ptr<DefaultStorekitStore> store(new DefaultStorekitStore(
      std::move(storekit), std::move(kqProvider), std::move(persistablePurchaseHandler)));
  // The game's listener goes in first, so it misses nothing the storekit reports once the store is
  // registered.
  store->AddListener(listener);
  if (store->_storekit) store->_storekit->AddListener(store);
  return store;
}

DefaultStorekitStore::DefaultStorekitStore(
    std::shared_ptr<IStorekit> storekit, std::shared_ptr<IKQProvider> kqProvider,
    std::shared_ptr<IPersistablePurchaseHandler> persistablePurchaseHandler)
    : _storekit(std::move(storekit)),
      _kqProvider(std::move(kqProvider)),
      _persistablePurchaseHandler(std::move(persistablePurchaseHandler)) {}

// A store without a storekit counts as not initialized, which also makes this the null check for
// the methods that call it first.
bool DefaultStorekitStore::Initialized() { return _storekit && _storekit->Initialized(); }
bool DefaultStorekitStore::Initializing() { return _storekit && _storekit->Initializing(); }

// Points into the storekit's own catalogue, so it must not be kept beyond the storekit; null
// without one.
const StorekitCatalogue* DefaultStorekitStore::Products() {
  return _storekit ? &_storekit->GetAllProducts() : nullptr;
}

void DefaultStorekitStore::Initialize(const StorekitTypedProductList& productList) {
  _kqProvider->LogDebug("Initialize. Called.");
  StorekitProductList numbers;
  for (const auto& [id, type] : productList) numbers[id] = static_cast<int>(type);
  _storekit->Initialize(numbers);
}

// Failures found here take the same path as those the storekit reports, so they are logged and
// reach the listeners alike.
void DefaultStorekitStore::Fail(const StorekitProductPtr& product, const std::string& message,
                                StorekitFailureReason reason) {
  OnPurchaseFail(product, {message, reason});
}

void DefaultStorekitStore::BuySKU(const std::string& sku,
                                  std::shared_ptr<StorekitGrantedItems> grantedItems) {
  if (!Initialized()) {
    // The catalogue cannot be asked yet, so a bare product carries the sku to the listeners.
    return Fail(std::make_shared<StorekitProduct>(sku),
                "BuySKU. Tried to purchase without initializing storekit",
                StorekitFailureReason::NotInitialized);
  }
  if (sku.empty()) {
    return Fail(nullptr, "BuySKU. Sku it's empty.", StorekitFailureReason::ProductUnavailable);
  }
  // Checked before anything is saved, so a refused purchase leaves no record behind.
  if (!_storekit->CanPurchaseProduct(_storekit->GetStorekitProduct(sku))) return;
  _kqProvider->LogDebug("BuySKU. Product: " + sku + ".");
  // Saved before the purchase starts, because the success callback brings only the product;
  // `FulfillPurchase` gets the items back by its id.
  _persistablePurchaseHandler->PersistPurchase(sku, std::move(grantedItems));
  _storekit->PurchaseProduct(sku);
}

void DefaultStorekitStore::RestorePurchases() {
  _kqProvider->LogDebug("RestorePurchases. Called.");
  _storekit->RestorePurchases();
}

void DefaultStorekitStore::RefreshPurchases() {
  _kqProvider->LogDebug("RefreshPurchases. Called.");
  _storekit->RefreshPurchases();
}

bool DefaultStorekitStore::IsValid(const std::string& sku) {
  return Initialized() && _storekit->GetStorekitProduct(sku) != nullptr;
}

// Gives an empty string both before initialization and for an unknown sku; the log tells the two
// apart.
std::string DefaultStorekitStore::GetLocalizedPriceStringForSKU(const std::string& sku) {
  if (!Initialized()) {
    _kqProvider->LogInfo(
        "GetLocalizedPriceStringForSKU. Products collection for localization is null");
    return {};
  }
  const StorekitProductPtr product = _storekit->GetStorekitProduct(sku);
  if (!product) {
    _kqProvider->LogInfo("GetLocalizedPriceStringForSKU. Product for localizing sku " + sku +
                         " is null");
    return {};
  }
  return product->Price;
}

// Null can mean three things: not initialized, no saved purchase, or a purchase saved without
// items.
std::shared_ptr<StorekitGrantedItems> DefaultStorekitStore::GetSavedItemsForPurchase(
    const std::string& sku) {
  if (!Initialized()) return nullptr;
  const auto record = _persistablePurchaseHandler->GetPersistablePurchase(sku);
  return record ? record->Items : nullptr;
}

void DefaultStorekitStore::OnPurchaseSuccess(const StorekitProductPtr& product) {
  if (!product) {
    return Fail(nullptr, "Product was null after purchase success.",
                StorekitFailureReason::Unknown);
  }
  _kqProvider->LogDebug("OnPurchaseSuccess. Product: " + product->ProductId + ".");
  // Done before fulfilment, so the subscription has been looked up again by the time listeners are
  // told.
  if (product->Type == StorekitProductType::Subscription) UpdateSubscription();
  FulfillPurchase(product, false);
}

// Hands out the items of a paid purchase, then consumes it. Suppose a purchase is handed out but
// its consumption fails: the record stays, marked fulfilled, and when the same product comes back
// as pending, the listeners are skipped and only the consumption is repeated. With
// `fromPendingPurchase` set, problems are logged but not reported as a failed purchase.
void DefaultStorekitStore::FulfillPurchase(const StorekitProductPtr& product,
                                           bool fromPendingPurchase) {
  const std::string id = IdOf(product);
  try {
    if (id.empty()) {
      if (!fromPendingPurchase) {
        return Fail(product, "Tried to fulfill an invalid product",
                    StorekitFailureReason::ProductUnavailable);
      }
      _kqProvider->LogError("FulfillPurchase. Tried to fulfill an invalid product. Product: " + id +
                            ".");
      return;
    }
    std::optional<PersistablePurchase> record =
        _persistablePurchaseHandler->GetPersistablePurchase(id);
    // A purchase that did not come through `BuySKU` has no record. One without items is made, so
    // that there is something to mark as fulfilled.
    if (!record) {
      _kqProvider->LogWarning("FulfillPurchase. No purchase saved for product: " + id + ".");
      record = _persistablePurchaseHandler->PersistPurchase(id, nullptr);
      if (!record) {
        if (!fromPendingPurchase) {
          return Fail(product, "Failed to persist purchase.", StorekitFailureReason::Unknown);
        }
        _kqProvider->LogError("FulfillPurchase. Failed to persist purchase. Product: " + id + ".");
        return;
      }
    }
    // Only a warning: listeners are still called, with null items, and must cope with that.
    if (!record->Items) {
      _kqProvider->LogWarning("FulfillPurchase. No grantedItems found for product: " + id + ".");
    }
    if (!record->WasFulfilled) {
      const auto items = record->Items;
      _notifier.Notify(
          [&](IStorekitClientListener& listener) { listener.OnFulfillPurchase(product, items); });
      // Marked only after every listener has returned. If one throws, the purchase stays unmarked
      // and unconsumed, and a later pending notice offers it to all listeners again, including
      // those that had already handled it.
      _persistablePurchaseHandler->MarkPurchaseFulfilled(id);
      _kqProvider->LogDebug(
          fmt::format("FulfillPurchase. Fulfill success!. Product: {0}. Items: {1}", id,
                      items ? std::to_string(items->Count()) : ""));
    }
    // Comes last, since a successful consumption completes the saved record. It also runs for a
    // purchase fulfilled earlier, whose consumption is still due.
    _storekit->ConsumeProduct(product, record->Items);
  } catch (const std::exception& error) {
    _kqProvider->LogError("FulfillPurchase. Exception while fulfilling purchase. Product: " + id +
                          ". Error: " + error.what() + ". Stack: " + Error::Current().StackTrace());
    // For a new purchase the listeners are told of the failure, even when some of them had already
    // received the items.
    if (!fromPendingPurchase) {
      Fail(product, "An error occurred during fulfill process.", StorekitFailureReason::Unknown);
    }
  }
}

void DefaultStorekitStore::OnPurchaseFail(const StorekitProductPtr& product,
                                          StorekitFailure failure) {
  const std::string line =
      fmt::format("OnPurchaseFail. Product: {}. Reason: {}. Message: {}.", IdOf(product),
                  engine::EnumName(failure.Reason), failure.Message);
  // The user's own cancelling is an ordinary outcome, so it is not logged as an error.
  if (failure.Reason == StorekitFailureReason::UserCancelled) {
    _kqProvider->LogInfo(line);
  } else {
    _kqProvider->LogError(line);
  }
  _notifier.Notify(
      [&](IStorekitClientListener& listener) { listener.OnPurchaseFail(product, failure); });
}

void DefaultStorekitStore::OnPendingPurchase(const StorekitProductPtr& product) {
  _kqProvider->LogDebug("OnPendingPurchase. Product: " + IdOf(product) + ".");
  // True marks a purchase left over from before, which keeps its errors in the log only.
  FulfillPurchase(product, true);
}

void DefaultStorekitStore::OnConsumeSuccess(const StorekitProductPtr& product) {
  _kqProvider->LogDebug("OnConsumeSuccess. Product: " + IdOf(product) + ".");
  if (!IdOf(product).empty()) {
    // The end of a purchase: until here the record holds its fulfilled mark, so a repeated notice
    // cannot hand the items out twice.
    _persistablePurchaseHandler->CompletePurchase(product->ProductId);
  } else {
    _kqProvider->LogWarning(
        "OnConsumeSuccess. Tried to consume a null or invalid product! Product: " + IdOf(product));
  }
}

// Only logs. The saved record is left alone, so a later pending notice can try the consumption
// again.
void DefaultStorekitStore::OnConsumeFail(const StorekitProductPtr& product,
                                         StorekitFailure failure) {
  _kqProvider->LogError(fmt::format("OnConsumeFail. Product: {0}. Reason: {1}. Message: {2}.",
                                    IdOf(product), engine::EnumName(failure.Reason),
                                    failure.Message));
}

void DefaultStorekitStore::OnInitializeSuccess() {
  // A count of 12 is logged as "Loaded products 12.", while zero leaves the number out: "Loaded
  // products .".
  const std::size_t count = _storekit->GetAllProducts().size();
  _kqProvider->LogDebug(
      fmt::format("OnInitializeSuccess. Loaded products {0}.", count ? std::to_string(count) : ""));
  // Looked up before the listeners hear of the success, as they may start work at once.
  UpdateSubscription();
  _notifier.Notify([](IStorekitClientListener& listener) { listener.OnInitializeSuccess(); });
}

void DefaultStorekitStore::OnInitializeFail(StorekitFailure failure) {
  _kqProvider->LogError(fmt::format("OnInitializeFail. Reason: {0}. Message: {1}.",
                                    engine::EnumName(failure.Reason), failure.Message));
  _notifier.Notify([&](IStorekitClientListener& listener) { listener.OnInitializeFail(failure); });
}

// Takes the first active subscription in the storekit's order and stops there, so at most one sku
// is remembered.
void DefaultStorekitStore::UpdateSubscription() {
  for (const StorekitProductPtr& product : _storekit->GetProcessedProducts()) {
    if (product->Type != StorekitProductType::Subscription) continue;
    if (!_storekit->IsSubscriptionActive(product)) continue;
    _storekit->IsSubscriptionReallyActive(product);
    OnSubscriptionChecked(product, true);
    return;
  }
}

void DefaultStorekitStore::OnSubscriptionChecked(const StorekitProductPtr& product, bool active) {
  // An inactive subscription or a null product clears the remembered sku.
  _subscriptionSKU = active && product ? std::optional(product->ProductId) : std::nullopt;
  _kqProvider->LogDebug(fmt::format("OnSubscriptionChecked. Product: {0}. IsActive: {1}.",
                                    IdOf(product), active ? "True" : "False"));
}

// Nothing is handed out or consumed while payment is outstanding; listeners are only told. A null
// product is logged with the unspecified state.
void DefaultStorekitStore::OnPurchaseDeferred(const StorekitProductPtr& product) {
  _kqProvider->LogDebug(
      fmt::format("OnPurchaseDeferred. Product: {0}. Payment State: {1}", IdOf(product),
                  engine::EnumName(product ? product->PurchaseStatus()
                                           : StorekitPurchaseStatus::UnspecifiedState)));
  _notifier.Notify(
      [&](IStorekitClientListener& listener) { listener.OnPurchaseDeferred(product); });
}

// Both restore outcomes are only logged; listeners get no notice of them.
void DefaultStorekitStore::OnPurchasesRestoreSuccess() {
  _kqProvider->LogDebug("OnPurchasesRestoreSuccess. Called.");
}

void DefaultStorekitStore::OnPurchasesRestoreFail(StorekitFailure failure) {
  _kqProvider->LogDebug(fmt::format("OnPurchasesRestoreFail. Reason: {0}. Message: {1}.",
                                    engine::EnumName(failure.Reason), failure.Message));
}

// Saves no record; if the purchase succeeds without one, `FulfillPurchase` makes it then.
void DefaultStorekitStore::OnPurchaseInitiatedFromStore(const StorekitProductPtr& product) {
  _kqProvider->LogDebug("OnPurchaseInitiatedFromStore. Product: " + IdOf(product) + ".");
}

}  // namespace sdk::storekit
