/*
 * Declares the layer between a platform store and the game. Callers use IStorekitStore, whose
 * actions return nothing; outcomes come back from the store through the IStorekitListener side of
 * DefaultStorekitStore and go out to the client listeners through the notifier. Between the two,
 * the record handler keeps what a purchase grants, so it can still be granted after a restart.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/purchase/client/PersistablePurchase.h"
#include "sdk/purchase/store/IStorekit.h"

namespace sdk::storekit {

/// Product ids to their kinds, in the order they are given.
using StorekitTypedProductList = engine::OrderedMap<std::string, StorekitProductType>;

/// What a client of the SDK's store layer hears.
class IStorekitClientListener {
 public:
  virtual ~IStorekitClientListener() = default;
  virtual void OnInitializeSuccess() = 0;
  virtual void OnInitializeFail(StorekitFailure failure) = 0;
  /// Grant the goods of this purchase now; it comes once per purchase.
  virtual void OnFulfillPurchase(const StorekitProductPtr& product,
                                 const std::shared_ptr<StorekitGrantedItems>& grantedItems) = 0;
  // Carries no granted items, unlike a fulfilment, so nothing is handed out on it.
  virtual void OnPurchaseDeferred(const StorekitProductPtr& product) = 0;
  virtual void OnPurchaseFail(const StorekitProductPtr& product, StorekitFailure failure) = 0;
};

/// The client listeners, each once, in the order they were added.
class StorekitClientNotifier {
 public:
  void AddListener(const std::shared_ptr<IStorekitClientListener>& listener);
  void RemoveListener(const std::shared_ptr<IStorekitClientListener>& listener);
  // The callable receives the listener, so one method can carry any of the client callbacks with
  // its arguments captured.
  void Notify(const std::function<void(IStorekitClientListener&)>& notice);

 private:
  // Weak, so the list does not keep a listener alive: its owner must hold it for as long as it
  // wants notices. An entry can expire in place and has to be locked before it is called.
  std::vector<std::weak_ptr<IStorekitClientListener>> _listeners;
};

/// The store that the SDK hands a client.
class IStorekitStore {
 public:
  virtual ~IStorekitStore() = default;
  virtual bool Initialized() = 0;
  virtual bool Initializing() = 0;
  virtual std::optional<std::string> SubscriptionSKU() = 0;
  /// None without a store.
  virtual const StorekitCatalogue* Products() = 0;
  // The outcome arrives later as OnInitializeSuccess or OnInitializeFail on the client listeners.
  virtual void Initialize(const StorekitTypedProductList& productList) = 0;
  virtual void BuySKU(const std::string& sku,
                      std::shared_ptr<StorekitGrantedItems> grantedItems) = 0;
  virtual void RestorePurchases() = 0;
  virtual void RefreshPurchases() = 0;
  virtual bool IsValid(const std::string& sku) = 0;
  virtual std::string GetLocalizedPriceStringForSKU(const std::string& sku) = 0;
  // Be ready for null: a purchase may be recorded without granted items.
  virtual std::shared_ptr<StorekitGrantedItems> GetSavedItemsForPurchase(
      const std::string& sku) = 0;
  virtual void AddListener(const std::shared_ptr<IStorekitClientListener>& listener) = 0;
  virtual void RemoveListener(const std::shared_ptr<IStorekitClientListener>& listener) = 0;
};

/// Sits on a store as its listener. Every purchase is recorded before it starts, granted to the
/// client once, consumed afterwards, and forgotten only when the store confirms the consumption.
class DefaultStorekitStore final : public IStorekitStore,
                                   public IStorekitListener,
                                   public std::enable_shared_from_this<DefaultStorekitStore> {
 public:
  /// Adds the client listener, and itself as the store's listener.
  static std::shared_ptr<DefaultStorekitStore> Create(
      std::shared_ptr<IStorekit> storekit, const std::shared_ptr<IStorekitClientListener>& listener,
      std::shared_ptr<IKQProvider> kqProvider,
      std::shared_ptr<IPersistablePurchaseHandler> persistablePurchaseHandler);

  bool Initialized() override;
  bool Initializing() override;
  // Answers from the stored id and does not ask the store, so it is only as fresh as the last
  // update.
  std::optional<std::string> SubscriptionSKU() override { return _subscriptionSKU; }
  const StorekitCatalogue* Products() override;
  void Initialize(const StorekitTypedProductList& productList) override;
  void BuySKU(const std::string& sku, std::shared_ptr<StorekitGrantedItems> grantedItems) override;
  void RestorePurchases() override;
  void RefreshPurchases() override;
  bool IsValid(const std::string& sku) override;
  std::string GetLocalizedPriceStringForSKU(const std::string& sku) override;
  std::shared_ptr<StorekitGrantedItems> GetSavedItemsForPurchase(const std::string& sku) override;
  void AddListener(const std::shared_ptr<IStorekitClientListener>& listener) override {
    _notifier.AddListener(listener);
  }
  void RemoveListener(const std::shared_ptr<IStorekitClientListener>& listener) override {
    _notifier.RemoveListener(listener);
  }

  void OnPurchaseSuccess(const StorekitProductPtr& product) override;
  void OnPurchaseDeferred(const StorekitProductPtr& product) override;
  void OnPurchaseFail(const StorekitProductPtr& product, StorekitFailure failure) override;
  // Only here may the saved record go. Dropped earlier, the note that the goods were granted would
  // be lost, and a purchase the store still reports could be granted twice.
  void OnConsumeSuccess(const StorekitProductPtr& product) override;
  // The purchase is still unconsumed, so its record has to stay.
  void OnConsumeFail(const StorekitProductPtr& product, StorekitFailure failure) override;
  void OnPurchasesRestoreSuccess() override;
  void OnPurchasesRestoreFail(StorekitFailure failure) override;
  void OnInitializeSuccess() override;
  void OnInitializeFail(StorekitFailure failure) override;
  void OnPurchaseInitiatedFromStore(const StorekitProductPtr& product) override;
  void OnSubscriptionChecked(const StorekitProductPtr& product, bool active) override;
  void OnPendingPurchase(const StorekitProductPtr& product) override;

 private:
  // Private so that objects come from Create: shared_from_this works only once a shared_ptr owns
  // the object, so registering as the store's listener has to follow construction.
  DefaultStorekitStore(std::shared_ptr<IStorekit> storekit, std::shared_ptr<IKQProvider> kqProvider,
                       std::shared_ptr<IPersistablePurchaseHandler> persistablePurchaseHandler);

  // The flag tells a purchase reported as pending from a fresh one. The grant has to come before
  // the consumption: the other way round, a crash between them would leave the player charged
  // without goods.
  void FulfillPurchase(const StorekitProductPtr& product, bool fromPendingPurchase);
  void UpdateSubscription();
  void Fail(const StorekitProductPtr& product, const std::string& message,
            StorekitFailureReason reason);

  StorekitClientNotifier _notifier;
  std::shared_ptr<IStorekit> _storekit;
  std::shared_ptr<IKQProvider> _kqProvider;
  // Its methods do not throw. A record that could not be written shows only as an empty result
  // from PersistPurchase.
  std::shared_ptr<IPersistablePurchaseHandler> _persistablePurchaseHandler;
  std::optional<std::string> _subscriptionSKU;
};

}  // namespace sdk::storekit
