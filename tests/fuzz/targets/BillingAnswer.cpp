// The billing service's answers as the store reads them: events, with their products and receipts,
// callbacks and log lines, arriving at the store's receiver after a coin pack was bought.

#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "local/LocalServices.h"
#include "local/devices/billing/Billing.h"
#include "platform/Sandbox.h"
#include "platform/device/NativeBridge.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "sdk/purchase/analytics/StorekitAnalytics.h"
#include "sdk/purchase/plugin/PluginContext.h"
#include "sdk/purchase/store/NativeStorekit.h"
#include "sdk/purchase/store/QVStorekit.h"

namespace sdk::storekit {
namespace {

constexpr char kCoins[] = "com.orvane.quillmoor.coinpack1";
constexpr char kBundle[] = "com.orvane.quillmoor.starterbundle";
constexpr const char* kMethods[] = {"OnEventReceived", "OnCallbackReceived", "OnLogReceived"};

/// Counts the purchases that the store reports as paid.
class Listener : public StorekitListenerBase {
 public:
  std::vector<std::string> paid;
  void OnPurchaseSuccess(const StorekitProductPtr& product) override {
    paid.push_back(product ? product->ProductId : "");
  }
};

class Device {
 public:
  Device() {
    fuzz::StartSdks();
    listener = std::make_shared<Listener>();
    const auto context = platform::NativeBridge::Create(
        plugin::PluginContext::JavaClass, {engine::Json(QVStorekit::GAME_OBJECT_NAME)});
    store = QVStorekit::Create(
        listener, std::make_shared<NullAnalyticsProvider>(StorekitStore::Google), "", "", nullptr,
        std::make_shared<AndroidNativeStorekit>(context, "Google", "", ""), false, true);
  }
  ~Device() {
    store = nullptr;
    local::billing::SetAutoAnswer(std::nullopt);
    fuzz::StopSdks();
  }

  static void Play() {
    for (int frame = 0; frame < 12; ++frame) {
      engine::FrameLoop::Step();
      platform::Sandbox::FinishRequests();
    }
  }
  void Initialize() {
    store->Initialize({{kCoins, 0}, {kBundle, 0}});
    Play();
  }
  void Buy(const std::string& id) {
    local::billing::SetAutoAnswer(local::billing::Answer::Pay);
    store->PurchaseProduct(id);
    Play();
  }

  std::shared_ptr<Listener> listener;
  std::shared_ptr<QVStorekit> store;

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// The first byte picks the receiver's method; the rest is the message. Whatever it held, the
/// store starts again and sells as before, and the paid coin pack that it never consumed is
/// still handed to it.
void ReadBillingAnswer(std::string_view input) {
  if (input.empty()) return;
  const char* method = kMethods[static_cast<unsigned char>(input.front()) % 3];
  const fuzz::LogWatch watch({"could not be read", "KQStorekit", "OnEventReceived."});
  Device device;
  device.Initialize();
  device.Buy(kCoins);
  fuzz::Require(device.listener->paid.size() == 1, "The sound coin pack was not bought");

  platform::NativeBridge::SendMessage(QVStorekit::GAME_OBJECT_NAME, method,
                                      std::string(input.substr(1)));
  Device::Play();

  device.listener->paid.clear();
  device.Initialize();
  const StorekitProductPtr coins = device.store->GetStorekitProduct(kCoins);
  fuzz::Require(coins && coins->hasReceipt(),
                "The paid coin pack was no longer known to the store after a start");
  device.Buy(kBundle);
  fuzz::Require(device.listener->paid == std::vector<std::string>{kBundle},
                "The store could not sell after reading a billing answer");
}

}  // namespace
}  // namespace sdk::storekit

QUILLMOOR_FUZZ_TARGET(BillingAnswer, sdk::storekit::ReadBillingAnswer)
