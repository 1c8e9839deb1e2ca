/*
 * Runs the platform store against the local billing service and records both sides of it. Requests
 * go from the store through RecordingNative to the Android binding, and the answers come back as
 * events on RecordingListener. A test calls MakeStore first, then Initialize, then Buy, and the
 * last two let the game run so that the answers can arrive. MakeStore can be called again in the
 * same test to play a restart, with the billing records kept.
 */
#pragma once

#include "local/devices/billing/Billing.h"
#include "platform/device/NativeBridge.h"
#include "sdk/SdkTest.h"
#include "sdk/purchase/store/QVStorekit.h"

namespace sdk::storekit {

/// Writes down every store event, as "Event product reason".
class RecordingListener : public IStorekitListener {
 public:
  std::vector<std::string> events;
  // The product of each event in order, null where the event has none. Take does not clear it, so
  // it grows over the whole life of the listener.
  std::vector<StorekitProductPtr> products;

  void OnPurchaseSuccess(const StorekitProductPtr& product) override {
    Note("PurchaseSuccess", product);
  }
  void OnPurchaseDeferred(const StorekitProductPtr& product) override {
    Note("PurchaseDeferred", product);
  }
  void OnPurchaseFail(const StorekitProductPtr& product, StorekitFailure failure) override {
    Note("PurchaseFail", product, &failure);
  }
  void OnConsumeSuccess(const StorekitProductPtr& product) override {
    Note("ConsumeSuccess", product);
  }
  void OnConsumeFail(const StorekitProductPtr& product, StorekitFailure failure) override {
    Note("ConsumeFail", product, &failure);
  }
  void OnPurchasesRestoreSuccess() override { Note("RestoreSuccess", nullptr); }
  void OnPurchasesRestoreFail(StorekitFailure failure) override {
    Note("RestoreFail", nullptr, &failure);
  }
  void OnInitializeSuccess() override { Note("InitializeSuccess", nullptr); }
  void OnInitializeFail(StorekitFailure failure) override {
    Note("InitializeFail", nullptr, &failure);
  }
  void OnPurchaseInitiatedFromStore(const StorekitProductPtr& product) override {
    Note("FromStore", product);
  }
  void OnSubscriptionChecked(const StorekitProductPtr& product, bool active) override {
    Note(active ? "SubscriptionActive" : "SubscriptionInactive", product);
  }
  void OnPendingPurchase(const StorekitProductPtr& product) override {
    Note("PendingPurchase", product);
  }

  /// The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

 private:
  // Leaves out the parts that are null: a failed initialization reads "InitializeFail
  // NetworkError", a failed purchase has the product id before the reason. The failure is only
  // read during the call, so callers may pass the address of their own parameter.
  void Note(std::string_view event, const StorekitProductPtr& product,
            const StorekitFailure* failure = nullptr) {
    std::string line(event);
    if (product) line += " " + product->ProductId;
    if (failure) line += " " + engine::EnumName(failure->Reason);
    events.push_back(line);
    products.push_back(product);
  }
};

/// The billing plug-in as the store calls it, with every call written down on the way.
class RecordingNative : public INativeStorekit {
 public:
  // The inner binding must not be null, since the methods forward to it without a check.
  explicit RecordingNative(std::shared_ptr<INativeStorekit> inner) : _inner(std::move(inner)) {}

  std::vector<std::string> calls;

  void Initialize(const StorekitProductList& products) override {
    std::string entries;
    // Writes the list as id:type pairs with commas between them, so two products of type 0 read
    // "initialize a:0,b:0". An empty list leaves just "initialize " with its trailing space.
    for (const auto& [id, type] : products)
      entries += (entries.empty() ? "" : ",") + id + ":" + std::to_string(type);
    // Noted before it is passed on, as in the other recorded methods, so a call still shows up if
    // the inner binding throws.
    calls.push_back("initialize " + entries);
    _inner->Initialize(products);
  }
  bool IsSubscriptionActive(const StorekitProduct& product) override {
    // Only passed on. A line "isSubscriptionActive" in the calls comes from the method below.
    return _inner->IsSubscriptionActive(product);
  }
  void IsSubscriptionReallyActive(const StorekitProduct& product) override {
    calls.push_back("isSubscriptionActive " + product.ProductId);
    _inner->IsSubscriptionReallyActive(product);
  }
  void ConsumeProduct(const std::string& productId, const std::string& consumeToken) override {
    // Includes the token, so a test can tell which purchase of a product was consumed.
    calls.push_back("consume " + productId + " " + consumeToken);
    _inner->ConsumeProduct(productId, consumeToken);
  }
  void PurchaseProduct(const std::string& productId) override {
    calls.push_back("purchase " + productId);
    _inner->PurchaseProduct(productId);
  }
  void RefreshPurchases() override {
    calls.push_back("refreshPurchases");
    _inner->RefreshPurchases();
  }
  void RestorePurchases() override { _inner->RestorePurchases(); }
  void SetReceiptValidation(bool flag) override {
    calls.push_back(std::string("setReceiptValidation ") + (flag ? "true" : "false"));
    _inner->SetReceiptValidation(flag);
  }

 private:
  std::shared_ptr<INativeStorekit> _inner;
};

inline constexpr char kCoins[] = "com.orvane.quillmoor.coinpack1";
inline constexpr char kBundle[] = "com.orvane.quillmoor.starterbundle";
inline constexpr char kPiggy[] = "com.orvane.quillmoor.piggybank1";

/// The platform store over the desktop's billing service, as the game builds it.
class PurchaseTest : public SdkTest {
 protected:
  // Starts the SDKs only. The store stays null until MakeStore is called.
  PurchaseTest() { Start(); }

  /// Made again after a restart, as the game does; the billing service's records stay.
  void MakeStore(bool disableRetryInit = true) {
    // The fixture lets go of the old store before it makes a binding under the same game object
    // name. The listener and the recorder are made anew too, so their lists hold nothing from
    // before the restart.
    store = nullptr;
    listener = std::make_shared<RecordingListener>();
    // The binding the store would make itself, reached through the recorder.
    const auto context = platform::NativeBridge::Create(
        plugin::PluginContext::JavaClass, {engine::Json(QVStorekit::GAME_OBJECT_NAME)});
    native = std::make_shared<RecordingNative>(
        std::make_shared<AndroidNativeStorekit>(context, "Google", "", ""));
    // The null analytics provider keeps these purchases out of analytics, and the recorder is
    // handed in as the native side.
    store =
        QVStorekit::Create(listener, std::make_shared<NullAnalyticsProvider>(StorekitStore::Google),
                           "", "", nullptr, native, false, disableRetryInit);
  }
  void Initialize(StorekitProductList list = {{kCoins, 0}, {kBundle, 0}, {kPiggy, 0}}) {
    store->Initialize(list);
    // Lets the answer arrive before the caller looks. A test of the time in between must call the
    // store directly.
    Play(0.2);
  }
  void Buy(const std::string& id, local::billing::Answer answer = local::billing::Answer::Pay) {
    // Set before the purchase is requested and on each call, so the choice made for one Buy does
    // not carry over to the next.
    local::billing::SetAutoAnswer(answer);
    store->PurchaseProduct(id);
    Play(0.2);
  }

  std::shared_ptr<RecordingListener> listener;
  std::shared_ptr<RecordingNative> native;
  std::shared_ptr<QVStorekit> store;
};

}  // namespace sdk::storekit
