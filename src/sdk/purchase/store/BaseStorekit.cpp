/*
 * Keeps the catalogue and the state that a platform store builds on, and decides whether a
 * purchase or a consumption may start. Initialize marks the store as initializing and hands the
 * product list to a strategy, which calls back into the platform's DoInitialize. The purchase and
 * consumption checks refuse until SetFlags has marked the store as initialized, and they report
 * each refusal to the listeners themselves. Receipts on the shared product objects decide what
 * counts as owned.
 */
#include "sdk/purchase/store/BaseStorekit.h"

#include "sdk/purchase/models/PriceUtils.h"

namespace sdk::storekit {

// A null kqProvider is replaced by the resolver's, so the methods below log without a null check.
BaseStorekit::BaseStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider,
                           std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit)
    : analytics(std::make_shared<StorekitAnalytics>(std::move(analyticsProvider))),
      kqProvider(kqProvider ? std::move(kqProvider) : KQProviderResolver::InitKQProvider()) {
  // The strategy lives in the store, so it may call back into it.
  StorekitInitMethod initMethod = [this](const StorekitProductList& list) { DoInitialize(list); };
  // Neither strategy may run initMethod during this constructor, as DoInitialize is still pure
  // virtual at that point.
  if (disableRetryInit) {
    _initStrategy = std::make_shared<DefaultInitialization>(std::move(initMethod));
  } else {
    _initStrategy = RetryLogicInitialization::Create(std::move(initMethod), *this);
  }
}

BaseStorekit::~BaseStorekit() = default;

StorekitProductPtr BaseStorekit::GetStorekitProduct(const std::string& productId) {
  return products.GetOr(productId);
}

std::vector<StorekitProductPtr> BaseStorekit::GetProcessedProducts() {
  std::vector<StorekitProductPtr> processed;
  for (const auto& [id, product] : products) {
    // Processed means that the receipt has text, whatever its payment status, so pending purchases
    // are included.
    if (product && product->hasReceipt()) processed.push_back(product);
  }
  return processed;
}

void BaseStorekit::Initialize(const StorekitProductList& productList) {
  // Reaching the limit only logs: a list of exactly 500 already does, and initialization goes on
  // regardless.
  if (productList.size() >= SKU_LIMIT) {
    kqProvider->LogError(fmt::format(
        "You're initializing {0} skus. Initializing more than {1} skus will be unsafe and can lead "
        "to crashes on production.",
        productList.size(), SKU_LIMIT));
  }
  // Set before the strategy runs, so that it can already change the flags. Initializing again also
  // takes back the initialized state, and purchases are refused until it is set anew.
  SetFlags(false, true);
  _initStrategy->Initialize(productList);
}

// Each refusal raises the failure event here, so a caller that gets false need not report it
// again.
bool BaseStorekit::CanPurchaseProduct(const StorekitProductPtr& product) {
  if (!_initialized) {
    DispatchOnPurchaseFail(product,
                           {"Storekit not initialized", StorekitFailureReason::NotInitialized});
    return false;
  }
  if (!product) {
    DispatchOnPurchaseFail(nullptr,
                           {"Product not found.", StorekitFailureReason::ProductUnavailable});
    return false;
  }
  // The product's type plays no part: a subscription or a pending purchase blocks a new one for as
  // long as its receipt has text.
  if (product->hasReceipt()) {
    DispatchOnPurchaseFail(
        product, {"Product already owned.", StorekitFailureReason::ExistingPurchasePending});
    return false;
  }
  return true;
}

bool BaseStorekit::CanConsumeProduct(const StorekitProductPtr& product) {
  const auto refuse = [&](const char* message, StorekitFailureReason reason) {
    DispatchOnConsumeFail(product, {message, reason});
    return false;
  };
  if (!_initialized)
    return refuse("Storekit not initialized", StorekitFailureReason::NotInitialized);
  if (!product) return refuse("Product not found.", StorekitFailureReason::ProductUnavailable);
  // Must come before the receipt is dereferenced below.
  if (!product->hasReceipt()) {
    return refuse("Product is not purchased.", StorekitFailureReason::ProductUnavailable);
  }
  const StorekitReceipt& receipt = *product->Receipt;
  // Missing details are treated like an unfinished payment, since nothing then shows that the
  // purchase was paid.
  if (!receipt.ReceiptObject || receipt.PurchaseStatus() != StorekitPurchaseStatus::Purchased) {
    return refuse("Product payment is pending.", StorekitFailureReason::PaymentPending);
  }
  // Acknowledgement blocks only the other types; an acknowledged consumable may still be consumed.
  if (product->Type != StorekitProductType::Consumable && receipt.WasAcknowledged()) {
    return refuse("The Product has already been acknowledged.",
                  StorekitFailureReason::AlreadyAcknowledged);
  }
  return true;
}

void BaseStorekit::OverrideProductReceipt(const std::string& productId,
                                          std::shared_ptr<StorekitReceipt> receipt) {
  // The product object is changed in place, so everyone who holds it sees the new receipt.
  if (const StorekitProductPtr product = products.GetOr(productId)) {
    product->SetReceipt(std::move(receipt));
    return;
  }
  kqProvider->LogError("OverrideProductReceipt. Failed to override receipt. ProductId: " +
                       productId + ". Error: the catalogue has no such product");
}

bool BaseStorekit::IsSubscriptionActive(const StorekitProductPtr& product) {
  if (!product || product->Type != StorekitProductType::Subscription || !product->hasReceipt()) {
    return false;
  }
  const auto* details =
      dynamic_cast<const AndroidStorekitReceipt*>(product->Receipt->ReceiptObject.get());
  // Details of another store's type, or none at all, count as inactive.
  if (!details) return false;
  const std::int64_t expiry = product->IsFreeTrial ? details->subscriptionFreeTrialExpirationDate
                                                   : details->subscriptionExpirationDate;
  // Both sides are Unix seconds. A subscription that expires in this very second is already
  // inactive, and so is one whose date kept its default 0.
  return expiry > DateTimeHelper::GetUnixTime();
}

}  // namespace sdk::storekit
