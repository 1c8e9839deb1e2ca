/*
 * Keeps a list of weakly held listeners and passes each store event to those still alive, in the
 * order they were added. Every named dispatch wraps one listener call in a lambda and hands it to
 * a shared template, which copies the list and locks each entry just for its own call. Expired
 * entries are skipped while dispatching and leave the list when a listener is removed.
 */
#include <algorithm>

#include "sdk/purchase/store/IStorekitListener.h"

namespace sdk::storekit {

// A null is ignored, and a listener already held is not added again, so it hears each event once
// however often it is added.
void StorekitEventDispatcher::AddListener(const std::shared_ptr<IStorekitListener>& listener) {
  if (!listener) return;
  const bool known =
      std::ranges::any_of(_listeners, [&](const auto& entry) { return entry.lock() == listener; });
  if (!known) _listeners.push_back(listener);
}

// Sweeps out the entries of dead listeners on the way, so a null argument removes just those.
void StorekitEventDispatcher::RemoveListener(const std::shared_ptr<IStorekitListener>& listener) {
  std::erase_if(_listeners, [&](const auto& entry) {
    const auto alive = entry.lock();
    return !alive || alive == listener;
  });
}

// A listener removed during an event still hears it if its turn is to come and something else
// keeps it alive; one added during the event waits for the next.
template <class Call>
void StorekitEventDispatcher::Dispatch(const Call& call) {
  // Over a snapshot: a listener may add or remove listeners while it hears the event.
  const auto listeners = _listeners;
  for (const auto& entry : listeners) {
    // The lock keeps the listener alive through its call, even if that call drops its last other
    // owner.
    if (const auto listener = entry.lock()) call(*listener);
  }
}

void StorekitEventDispatcher::DispatchOnPurchaseSuccess(const StorekitProductPtr& product) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchaseSuccess(product); });
}
void StorekitEventDispatcher::DispatchOnPurchaseDeferred(const StorekitProductPtr& product) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchaseDeferred(product); });
}
void StorekitEventDispatcher::DispatchOnPurchaseFail(const StorekitProductPtr& product,
                                                     const StorekitFailure& failure) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchaseFail(product, failure); });
}
void StorekitEventDispatcher::DispatchOnConsumeSuccess(const StorekitProductPtr& product) {
  Dispatch([&](IStorekitListener& listener) { listener.OnConsumeSuccess(product); });
}
void StorekitEventDispatcher::DispatchOnConsumeFail(const StorekitProductPtr& product,
                                                    const StorekitFailure& failure) {
  Dispatch([&](IStorekitListener& listener) { listener.OnConsumeFail(product, failure); });
}
void StorekitEventDispatcher::DispatchOnPurchasesRestoreSuccess() {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchasesRestoreSuccess(); });
}
void StorekitEventDispatcher::DispatchOnPurchasesRestoreFail(const StorekitFailure& failure) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchasesRestoreFail(failure); });
}
void StorekitEventDispatcher::DispatchOnInitializeSuccess() {
  Dispatch([&](IStorekitListener& listener) { listener.OnInitializeSuccess(); });
}
void StorekitEventDispatcher::DispatchOnInitializeFail(const StorekitFailure& failure) {
  Dispatch([&](IStorekitListener& listener) { listener.OnInitializeFail(failure); });
}
void StorekitEventDispatcher::DispatchOnPurchaseInitiatedFromStore(
    const StorekitProductPtr& product) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPurchaseInitiatedFromStore(product); });
}
void StorekitEventDispatcher::DispatchOnSubscriptionChecked(const StorekitProductPtr& product,
                                                            bool active) {
  Dispatch([&](IStorekitListener& listener) { listener.OnSubscriptionChecked(product, active); });
}
void StorekitEventDispatcher::DispatchOnPendingPurchase(const StorekitProductPtr& product) {
  Dispatch([&](IStorekitListener& listener) { listener.OnPendingPurchase(product); });
}

}  // namespace sdk::storekit
