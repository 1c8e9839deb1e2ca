#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/containers/OrderedMap.h"
#include "sdk/purchase/models/StorekitGrantedItems.h"
#include "sdk/purchase/store/IStorekitListener.h"

namespace sdk::storekit {

/// Product ids to `StorekitProductType` numbers, in the order they are given.
using StorekitProductList = engine::OrderedMap<std::string, int>;
/// The catalogue, product id to product, in the order the store listed them.
using StorekitCatalogue = engine::OrderedMap<std::string, StorekitProductPtr>;

/// A store: its catalogue, purchases and consumptions. Outcomes arrive as listener events.
class IStorekit {
 public:
  virtual ~IStorekit() = default;
  virtual bool Initialized() const = 0;
  virtual bool Initializing() const = 0;
  /// None for an unknown id.
  virtual StorekitProductPtr GetStorekitProduct(const std::string& productId) = 0;
  virtual const StorekitCatalogue& GetAllProducts() = 0;
  /// The products that hold a receipt, in catalogue order.
  virtual std::vector<StorekitProductPtr> GetProcessedProducts() = 0;
  virtual void Initialize(const StorekitProductList& productList) = 0;
  virtual void ConsumeProduct(const StorekitProductPtr& product,
                              const std::shared_ptr<StorekitGrantedItems>& grantedItems) = 0;
  virtual void PurchaseProduct(const std::string& productId) = 0;
  virtual void RefreshPurchases() = 0;
  virtual void RestorePurchases() = 0;
  virtual void AddListener(const std::shared_ptr<IStorekitListener>& listener) = 0;
  virtual void RemoveListener(const std::shared_ptr<IStorekitListener>& listener) = 0;
  /// Raises `OnPurchaseFail` and answers false when a purchase may not start.
  virtual bool CanPurchaseProduct(const StorekitProductPtr& product) = 0;
  virtual bool IsSubscriptionActive(const StorekitProductPtr& product) = 0;
  /// Asks the store; the answer comes as `OnSubscriptionChecked`.
  virtual void IsSubscriptionReallyActive(const StorekitProductPtr& product) = 0;
};

}  // namespace sdk::storekit
