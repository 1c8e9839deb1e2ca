#include "sdk/purchase/store/NativeStorekit.h"

#include "platform/device/NativeBridge.h"

namespace sdk::storekit {

AndroidNativeStorekit::AndroidNativeStorekit(const std::shared_ptr<platform::NativeObject>& context,
                                             const std::string& store,
                                             const std::string& storePublicKey,
                                             const std::string& googleMerchantId) {
  // The context object travels as the name of its receiver, which is what the plug-in needs.
  engine::Json contextHandle = context ? context->Call("getName") : engine::Json();
  _nativeObject = platform::NativeBridge::Create(
      ANDROID_STOREKIT_CLASS, {contextHandle, store, storePublicKey, googleMerchantId});
}

void AndroidNativeStorekit::Initialize(const StorekitProductList& products) {
  std::string entries;
  for (const auto& [id, type] : products) {
    if (!entries.empty()) entries += ',';
    entries += fmt::format("{0}:{1}", id, type);
  }
  _nativeObject->Call("initialize", {entries});
}

bool AndroidNativeStorekit::IsSubscriptionActive(const StorekitProduct& product) {
  return product.Type == StorekitProductType::Subscription && product.hasReceipt();
}

void AndroidNativeStorekit::IsSubscriptionReallyActive(const StorekitProduct& product) {
  _nativeObject->Call("isSubscriptionActive", {product.ProductId});
}

void AndroidNativeStorekit::ConsumeProduct(const std::string& productId,
                                           const std::string& consumeToken) {
  _nativeObject->Call("consume", {productId, consumeToken});
}

void AndroidNativeStorekit::PurchaseProduct(const std::string& productId) {
  _nativeObject->Call("purchase", {productId});
}

void AndroidNativeStorekit::RefreshPurchases() { _nativeObject->Call("refreshPurchases"); }

void AndroidNativeStorekit::SetReceiptValidation(bool flag) {
  _nativeObject->Call("setReceiptValidation", {flag});
}

}  // namespace sdk::storekit
