#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/purchase/store/BaseStorekit.h"

namespace sdk::storekit {

/// What the simulated store does next: a failure, a deferred or pending purchase, an ended
/// subscription. Each planned case happens once.
struct FakeStorekitSimulations {
  float DeferredPurchaseDelay = 10.0f;  ///< Seconds.
  std::optional<std::string> PendingPurchase;
  std::optional<std::string> EndedSubscription;
  std::optional<std::string> DeferredPurchase;
  bool SimulateUncompletedDeferredPurchase = false;
  std::optional<StorekitFailureReason> ConsumeFailureReason;
  std::optional<StorekitFailureReason> InitializeFailureReason;
  std::optional<StorekitFailureReason> PurchaseFailureReason;
  /// Product id to price text, such as "$4.99".
  std::map<std::string, std::string> FakeStorePrices;

  /// Keeps the delay, the uncompleted flag and the prices.
  void ResetSimulations();
  void ClearCustomStorePrices() { FakeStorePrices.clear(); }
  /// None removes the price.
  void SetCustomStorePricing(const std::string& productId, std::optional<std::string> price);
  void SimulateEndedSubscription(std::string subscriptionSKU) {
    EndedSubscription = std::move(subscriptionSKU);
  }
  void SimulatePendingPurchase(std::string purchaseSKU) {
    PendingPurchase = std::move(purchaseSKU);
  }
  /// Completes after the larger of `successDelay` and one second, unless `uncompleted`.
  void SimulateDeferredPurchase(std::string purchaseSKU, float successDelay, bool uncompleted);
  void SimulateConsumeError(std::optional<StorekitFailureReason> reason) {
    ConsumeFailureReason = reason;
  }
  void SimulateInitializeError(std::optional<StorekitFailureReason> reason) {
    InitializeFailureReason = reason;
  }
  void SimulatePurchaseError(std::optional<StorekitFailureReason> reason) {
    PurchaseFailureReason = reason;
  }
};

/// A store that needs no app store: it invents its catalogue, grants every purchase with a made-up
/// receipt, and answers a moment later.
class FakeStorekit final : public BaseStorekit {
 public:
  static constexpr const char* GLYPHS = "abcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr double ANSWER_DELAY = 0.3;

  static std::shared_ptr<FakeStorekit> Create(
      const std::shared_ptr<IStorekitListener>& listener,
      std::shared_ptr<IAnalyticsProvider> analyticsProvider,
      std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit,
      std::shared_ptr<FakeStorekitSimulations> fakeStorekitSimulations);

  void ConsumeProduct(const StorekitProductPtr& product,
                      const std::shared_ptr<StorekitGrantedItems>& grantedItems) override;
  void PurchaseProduct(const std::string& productId) override;
  void RefreshPurchases() override;
  void RestorePurchases() override;
  bool IsSubscriptionActive(const StorekitProductPtr& product) override;
  void IsSubscriptionReallyActive(const StorekitProductPtr& product) override;

  const std::shared_ptr<FakeStorekitSimulations>& Simulations() const { return _fakeSimulations; }

  static void DispatchDelayedAction(std::function<void()> action, double time);
  static StorekitFailure CreateFailure(std::string error, StorekitFailureReason reason) {
    return {std::move(error), reason};
  }

 protected:
  void DoInitialize(const StorekitProductList& productList) override;

 private:
  FakeStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider,
               std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit,
               std::shared_ptr<FakeStorekitSimulations> fakeStorekitSimulations);

  void BuildCatalogue(const StorekitProductList& productList);
  void SimulatePendingPurchase();
  void AddFakeReceiptToProduct(const StorekitProductPtr& product, StorekitPurchaseStatus status);
  void CompletePurchase(const std::string& productId);
  /// Runs `action` later unless the store is gone by then.
  void Later(double seconds, std::function<void(FakeStorekit& store)> action);
  static std::string GenerateToken();

  std::shared_ptr<FakeStorekitSimulations> _fakeSimulations;
};

}  // namespace sdk::storekit
