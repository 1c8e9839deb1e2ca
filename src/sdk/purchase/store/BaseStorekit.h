#pragma once

#include <memory>

#include "sdk/purchase/analytics/StorekitAnalytics.h"
#include "sdk/purchase/store/IStorekit.h"
#include "sdk/purchase/store/KQProvider.h"
#include "sdk/purchase/strategies/StorekitInitialization.h"

namespace sdk::storekit {

/// The part of every store that needs no platform: the catalogue, the checks before a purchase or
/// a consumption, and the listeners. The platform stores are made shared, through their `Create`.
class BaseStorekit : public IStorekit,
                     public StorekitEventDispatcher,
                     public std::enable_shared_from_this<BaseStorekit> {
 public:
  /// Initialising this many products or more logs an error.
  static constexpr int SKU_LIMIT = 500;

  BaseStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider,
               std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit);
  ~BaseStorekit() override;

  bool Initialized() const override { return _initialized; }
  bool Initializing() const override { return _initializing; }

  StorekitProductPtr GetStorekitProduct(const std::string& productId) override;
  const StorekitCatalogue& GetAllProducts() override { return products; }
  std::vector<StorekitProductPtr> GetProcessedProducts() override;
  void Initialize(const StorekitProductList& productList) override;
  bool CanPurchaseProduct(const StorekitProductPtr& product) override;
  /// Only from an unexpired Android receipt of a subscription.
  bool IsSubscriptionActive(const StorekitProductPtr& product) override;
  virtual void Dispose() {}

  void AddListener(const std::shared_ptr<IStorekitListener>& listener) override {
    StorekitEventDispatcher::AddListener(listener);
  }
  void RemoveListener(const std::shared_ptr<IStorekitListener>& listener) override {
    StorekitEventDispatcher::RemoveListener(listener);
  }

 protected:
  /// Asks the platform for the catalogue; reached through the strategy.
  virtual void DoInitialize(const StorekitProductList& productList) = 0;

  /// Raises `OnConsumeFail` and answers false when a consumption may not start.
  bool CanConsumeProduct(const StorekitProductPtr& product);
  /// None clears the receipt; an unknown product is logged.
  void OverrideProductReceipt(const std::string& productId,
                              std::shared_ptr<StorekitReceipt> receipt);
  void SetFlags(bool initialized, bool initializing) {
    _initialized = initialized;
    _initializing = initializing;
  }
  std::shared_ptr<StorekitAnalytics> analytics;
  std::shared_ptr<IKQProvider> kqProvider;
  StorekitCatalogue products;
  std::shared_ptr<IStorekitInitialization> _initStrategy;

 private:
  bool _initialized = false;
  bool _initializing = false;
};

}  // namespace sdk::storekit
