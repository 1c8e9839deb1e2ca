#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/purchase/models/StorekitGrantedItems.h"
#include "sdk/purchase/store/KQProvider.h"

namespace sdk {
class AbstractStorageDictionary;
}

namespace sdk::storekit {

/// A purchase begun and not yet consumed: what it grants, and whether it was granted.
struct PersistablePurchase {
  bool WasFulfilled = false;
  std::shared_ptr<StorekitGrantedItems> Items;

  void MarkFulfilled() { WasFulfilled = true; }
  void DescribeJson(JsonTable& table);
};

/// Keeps those records across restarts, one per product id. Nothing here throws.
class IPersistablePurchaseHandler {
 public:
  virtual ~IPersistablePurchaseHandler() = default;
  virtual std::optional<PersistablePurchase> GetPersistablePurchase(
      const std::string& productId) = 0;
  /// Replaces any record of the id with an unfulfilled one.
  virtual std::optional<PersistablePurchase> PersistPurchase(
      const std::string& productId, std::shared_ptr<StorekitGrantedItems> items) = 0;
  virtual void MarkPurchaseFulfilled(const std::string& productId) = 0;
  virtual void CompletePurchase(const std::string& productId) = 0;
};

class DefaultPersistablePurchaseHandler final : public IPersistablePurchaseHandler {
 public:
  static constexpr const char* StoreName = "Orvane.StorekitSdk.Pending";

  DefaultPersistablePurchaseHandler(std::shared_ptr<AbstractStorageDictionary> storage,
                                    std::shared_ptr<IKQProvider> kqProvider)
      : _storage(std::move(storage)), _kqProvider(std::move(kqProvider)) {}

  std::optional<PersistablePurchase> GetPersistablePurchase(const std::string& productId) override;
  std::optional<PersistablePurchase> PersistPurchase(
      const std::string& productId, std::shared_ptr<StorekitGrantedItems> items) override;
  void MarkPurchaseFulfilled(const std::string& productId) override;
  void CompletePurchase(const std::string& productId) override;

 private:
  std::shared_ptr<AbstractStorageDictionary> _storage;
  std::shared_ptr<IKQProvider> _kqProvider;
};

}  // namespace sdk::storekit
