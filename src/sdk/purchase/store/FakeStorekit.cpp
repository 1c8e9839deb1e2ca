#include "sdk/purchase/store/FakeStorekit.h"

#include "engine/system/Random.h"
#include "sdk/purchase/strategies/CoroutineUtils.h"

namespace sdk::storekit {

void FakeStorekitSimulations::ResetSimulations() {
  PendingPurchase.reset();
  EndedSubscription.reset();
  DeferredPurchase.reset();
  ConsumeFailureReason.reset();
  InitializeFailureReason.reset();
  PurchaseFailureReason.reset();
}

void FakeStorekitSimulations::SetCustomStorePricing(const std::string& productId,
                                                    std::optional<std::string> price) {
  if (productId.empty()) return;
  if (price) {
    FakeStorePrices[productId] = std::move(*price);
  } else {
    FakeStorePrices.erase(productId);
  }
}

void FakeStorekitSimulations::SimulateDeferredPurchase(std::string purchaseSKU, float successDelay,
                                                       bool uncompleted) {
  DeferredPurchase = std::move(purchaseSKU);
  DeferredPurchaseDelay = std::max(successDelay, 1.0f);
  SimulateUncompletedDeferredPurchase = uncompleted;
}

std::shared_ptr<FakeStorekit> FakeStorekit::Create(
    const std::shared_ptr<IStorekitListener>& listener,
    std::shared_ptr<IAnalyticsProvider> analyticsProvider, std::shared_ptr<IKQProvider> kqProvider,
    bool disableRetryInit, std::shared_ptr<FakeStorekitSimulations> fakeStorekitSimulations) {
  std::shared_ptr<FakeStorekit> store(new FakeStorekit(std::move(analyticsProvider),
                                                       std::move(kqProvider), disableRetryInit,
                                                       std::move(fakeStorekitSimulations)));
  store->AddListener(listener);
  return store;
}

FakeStorekit::FakeStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider,
                           std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit,
                           std::shared_ptr<FakeStorekitSimulations> fakeStorekitSimulations)
    : BaseStorekit(std::move(analyticsProvider), std::move(kqProvider), disableRetryInit),
      _fakeSimulations(fakeStorekitSimulations ? std::move(fakeStorekitSimulations)
                                               : std::make_shared<FakeStorekitSimulations>()) {}

void FakeStorekit::DispatchDelayedAction(std::function<void()> action, double time) {
  CoroutineUtils::AfterDelay(time, std::move(action));
}

void FakeStorekit::Later(double seconds, std::function<void(FakeStorekit& store)> action) {
  DispatchDelayedAction(
      [weak = std::weak_ptr(std::static_pointer_cast<FakeStorekit>(shared_from_this())),
       action = std::move(action)] {
        if (const auto store = weak.lock()) action(*store);
      },
      seconds);
}

std::string FakeStorekit::GenerateToken() {
  const std::string_view glyphs = GLYPHS;
  std::string token;
  for (int i = 0; i < 8; ++i) token += glyphs[engine::Random::Services().Index(glyphs.size())];
  return token;
}

void FakeStorekit::DoInitialize(const StorekitProductList& productList) {
  if (const auto reason = _fakeSimulations->InitializeFailureReason) {
    Later(ANSWER_DELAY, [reason](FakeStorekit& store) {
      store.SetFlags(false, false);
      store._fakeSimulations->InitializeFailureReason.reset();
      store.DispatchOnInitializeFail({"[FAKE FLOW] Failed to Initialize.", *reason});
    });
    return;
  }
  try {
    BuildCatalogue(productList);
  } catch (const std::exception& error) {
    // Neither flag may be left standing: nothing is under way any more.
    SetFlags(false, false);
    const std::string text = std::string("Failed to Initialize. ") + error.what() + "\n";
    Later(ANSWER_DELAY, [text](FakeStorekit& store) {
      store.DispatchOnInitializeFail({text, StorekitFailureReason::Unknown});
    });
    return;
  }
  SetFlags(true, false);
  Later(ANSWER_DELAY, [](FakeStorekit& store) { store.DispatchOnInitializeSuccess(); });
  SimulatePendingPurchase();
}

void FakeStorekit::BuildCatalogue(const StorekitProductList& productList) {
  products = StorekitCatalogue();
  for (const auto& [id, type] : productList) {
    if (type < static_cast<int>(StorekitProductType::Consumable) ||
        type > static_cast<int>(StorekitProductType::Unknown)) {
      throw std::invalid_argument(fmt::format("{} has no product kind {}", id, type));
    }
    std::string price;
    if (const auto custom = _fakeSimulations->FakeStorePrices.find(id);
        custom != _fakeSimulations->FakeStorePrices.end()) {
      price = custom->second;
    } else {
      const double amount = 0.99 + engine::Random::Services().Value() * 99.01;
      // Written in the neutral format, which is the one the product reads it back in.
      price = fmt::format("${:.2f}", amount);
    }
    products[id] = std::make_shared<StorekitProduct>(
        id + " (" + price + ")", "Fake Description for (" + price + ")", "USD", price, id, nullptr,
        static_cast<StorekitProductType>(type));
  }
}

void FakeStorekit::SimulatePendingPurchase() {
  if (const auto pending = std::exchange(_fakeSimulations->PendingPurchase, std::nullopt)) {
    const StorekitProductPtr product = GetStorekitProduct(*pending);
    if (!product) {
      engine::Log::Warning("[FAKE FLOW] No products found for fake pending purchase. ProductId: {}",
                           *pending);
      return;
    }
    AddFakeReceiptToProduct(product, StorekitPurchaseStatus::Purchased);
    engine::Log::Info("[FAKE FLOW] Dispatching pending purchase for: {}", *pending);
  }
  for (const StorekitProductPtr& product : GetProcessedProducts()) {
    // The fault of reporting unpaid ones too would grant a deferred purchase never paid for.
    if (product->PurchaseStatus() != StorekitPurchaseStatus::Purchased) continue;
    Later(ANSWER_DELAY,
          [product](FakeStorekit& store) { store.DispatchOnPendingPurchase(product); });
  }
}

void FakeStorekit::AddFakeReceiptToProduct(const StorekitProductPtr& product,
                                           StorekitPurchaseStatus status) {
  auto details = std::make_shared<AndroidStorekitReceipt>();
  details->purchaseState = static_cast<std::int32_t>(status);
  auto receipt = std::make_shared<StorekitReceipt>();
  receipt->quantity = 1;
  receipt->productId = product->ProductId;
  receipt->consumeToken = receipt->orderId = GenerateToken();
  receipt->receipt = ToJsonTree(*details).Dump();
  receipt->ReceiptObject = details;
  OverrideProductReceipt(product->ProductId, receipt);
}

void FakeStorekit::PurchaseProduct(const std::string& productId) {
  const StorekitProductPtr product = GetStorekitProduct(productId);
  if (!CanPurchaseProduct(product)) return;
  Later(ANSWER_DELAY, [product, productId](FakeStorekit& store) {
    FakeStorekitSimulations& plan = *store._fakeSimulations;
    if (const auto reason = std::exchange(plan.PurchaseFailureReason, std::nullopt)) {
      store.DispatchOnPurchaseFail(product,
                                   {"[FAKE FLOW] Failed to Purchase " + productId + ".", *reason});
      return;
    }
    if (plan.DeferredPurchase == productId) {
      plan.DeferredPurchase.reset();
      engine::Log::Info("[FAKE FLOW] Dispatching purchase deferred for product: {}", productId);
      store.AddFakeReceiptToProduct(product, StorekitPurchaseStatus::Pending);
      store.analytics->TrackDeferred(product.get());
      store.DispatchOnPurchaseDeferred(product);
      if (std::exchange(plan.SimulateUncompletedDeferredPurchase, false)) {
        engine::Log::Info("[FAKE FLOW] Simulating uncompleted deferred purchase for product: {}",
                          productId);
        return;
      }
      store.Later(plan.DeferredPurchaseDelay,
                  [productId](FakeStorekit& later) { later.CompletePurchase(productId); });
      return;
    }
    store.CompletePurchase(productId);
  });
}

void FakeStorekit::CompletePurchase(const std::string& productId) {
  const StorekitProductPtr product = GetStorekitProduct(productId);
  if (!product) return;
  AddFakeReceiptToProduct(product, StorekitPurchaseStatus::Purchased);
  analytics->TrackPurchase(*product);
  DispatchOnPurchaseSuccess(product);
}

void FakeStorekit::ConsumeProduct(const StorekitProductPtr& product,
                                  const std::shared_ptr<StorekitGrantedItems>& grantedItems) {
  if (!CanConsumeProduct(product)) return;
  analytics->TrackRewards(*product, grantedItems);
  Later(ANSWER_DELAY, [product](FakeStorekit& store) {
    if (const auto reason =
            std::exchange(store._fakeSimulations->ConsumeFailureReason, std::nullopt)) {
      store.DispatchOnConsumeFail(
          product, {"[FAKE FLOW] Failed to Consume " + product->ProductId + ".", *reason});
      return;
    }
    store.DispatchOnConsumeSuccess(product);
    store.OverrideProductReceipt(product->ProductId, nullptr);
  });
}

void FakeStorekit::RefreshPurchases() { SimulatePendingPurchase(); }

void FakeStorekit::RestorePurchases() {
  SimulatePendingPurchase();
  engine::Log::Info("RestorePurchases only works on iOS devices.");
}

bool FakeStorekit::IsSubscriptionActive(const StorekitProductPtr& product) {
  if (!product) return false;
  if (_fakeSimulations->EndedSubscription == product->ProductId) {
    OverrideProductReceipt(product->ProductId, nullptr);
    _fakeSimulations->EndedSubscription.reset();
    engine::Log::Info("[FAKE FLOW] Removing subscription receipt for product: {}",
                      product->ProductId);
  }
  return product->Type == StorekitProductType::Subscription && product->hasReceipt();
}

void FakeStorekit::IsSubscriptionReallyActive(const StorekitProductPtr& product) {
  Later(ANSWER_DELAY, [product](FakeStorekit& store) {
    store.DispatchOnSubscriptionChecked(product, store.IsSubscriptionActive(product));
  });
}

}  // namespace sdk::storekit
