#pragma once

#include <memory>
#include <string>

#include "sdk/purchase/store/IStorekit.h"

namespace platform {
class NativeObject;
}

namespace sdk::storekit {

/// The names of the events that the billing plug-in sends.
struct StorekitConstants {
  static constexpr const char* EVENT_ON_INITIALIZE_SUCCESS = "OnInitializeSuccess";
  static constexpr const char* EVENT_ON_INITIALIZE_FAIL = "OnInitializeFail";
  static constexpr const char* EVENT_ON_PURCHASE_SUCCESS = "OnPurchaseSuccess";
  static constexpr const char* EVENT_ON_PURCHASE_FAIL = "OnPurchaseFail";
  static constexpr const char* EVENT_ON_CONSUME_SUCCESS = "OnConsumeSuccess";
  static constexpr const char* EVENT_ON_CONSUME_FAIL = "OnConsumeFail";
  static constexpr const char* EVENT_ON_PURCHASES_RESTORE_SUCCESS = "OnPurchasesRestoreSuccess";
  static constexpr const char* EVENT_ON_PURCHASES_RESTORE_FAIL = "OnPurchasesRestoreFail";
  static constexpr const char* EVENT_ON_PURCHASE_FROM_STORE = "OnPurchaseInitiatedFromStore";
  static constexpr const char* EVENT_ON_SUBSCRIPTION_CHECKED = "OnSubscriptionChecked";
  static constexpr const char* EVENT_ON_PENDING_PURCHASE = "OnPendingPurchase";
};

/// The billing plug-in as the store calls it. Every call may throw.
class INativeStorekit {
 public:
  virtual ~INativeStorekit() = default;
  virtual void Initialize(const StorekitProductList& products) = 0;
  /// Answered here, from the receipt alone.
  virtual bool IsSubscriptionActive(const StorekitProduct& product) = 0;
  virtual void IsSubscriptionReallyActive(const StorekitProduct& product) = 0;
  virtual void ConsumeProduct(const std::string& productId, const std::string& consumeToken) = 0;
  virtual void PurchaseProduct(const std::string& productId) = 0;
  virtual void RefreshPurchases() = 0;
  virtual void RestorePurchases() = 0;
  virtual void SetReceiptValidation(bool flag) = 0;
};

/// The Java billing class, one object of it.
class AndroidNativeStorekit final : public INativeStorekit {
 public:
  static constexpr const char* ANDROID_STOREKIT_CLASS = "com.orvane.kq.plugin.storekit.Storekit";

  /// Throws platform::NativeError when the phone lacks the plug-in.
  AndroidNativeStorekit(const std::shared_ptr<platform::NativeObject>& context,
                        const std::string& store, const std::string& storePublicKey,
                        const std::string& googleMerchantId);

  void Initialize(const StorekitProductList& products) override;
  bool IsSubscriptionActive(const StorekitProduct& product) override;
  void IsSubscriptionReallyActive(const StorekitProduct& product) override;
  void ConsumeProduct(const std::string& productId, const std::string& consumeToken) override;
  void PurchaseProduct(const std::string& productId) override;
  void RefreshPurchases() override;
  /// Nothing to do on this platform.
  void RestorePurchases() override {}
  void SetReceiptValidation(bool flag) override;

 private:
  std::shared_ptr<platform::NativeObject> _nativeObject;
};

}  // namespace sdk::storekit
