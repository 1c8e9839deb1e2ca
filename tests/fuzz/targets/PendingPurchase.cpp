// A purchase begun and not yet consumed, as the store layer keeps it on disk between starts: its
// record is read when the store, at its next start, finds the purchase paid.

#include "engine/loop/FrameLoop.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "local/LocalServices.h"
#include "platform/Sandbox.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/collections/FileSystemStorageDictionary.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "sdk/purchase/SimulatedStoreLayer.h"

namespace sdk::storekit {
namespace {

constexpr char kGems[] = "gems";

/// The game above the store layer: counts what it is told to grant. The simulated store reports
/// no purchase details to analytics, so it needs none.
class Client : public IStorekitClientListener, public IProductProvider {
 public:
  int grants = 0;

  void OnInitializeSuccess() override {}
  void OnInitializeFail(StorekitFailure) override {}
  void OnFulfillPurchase(const StorekitProductPtr& product,
                         const std::shared_ptr<StorekitGrantedItems>&) override {
    fuzz::Require(product && product->ProductId == kGems, "Another product than the paid one");
    ++grants;
  }
  void OnPurchaseDeferred(const StorekitProductPtr&) override {}
  void OnPurchaseFail(const StorekitProductPtr&, StorekitFailure) override {}
};

class Device {
 public:
  ~Device() {
    service = nullptr;
    fuzz::StopSdks();
  }

  /// Starts the SDKs and the store layer over the simulated store, keeping only what is on disk.
  void Start() {
    service = nullptr;
    fuzz::StartSdks(CommonSettingsBuilder::Create("quillmoor").AnalyticsGameName("Quillmoor"));
    service = StartSimulatedStoreLayer(client, simulations);
    service->Initialize({{kGems, StorekitProductType::Consumable}});
    Play(0.5);
  }
  static void Play(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      engine::FrameLoop::Step();
      platform::Sandbox::FinishRequests();
    }
  }
  std::shared_ptr<IStorageDictionary> Pending() const {
    return FileSystemStorageDictionaryFactory(
               AddPath(_sandbox.Path(), "com.orvane.kq", "LocalDictionary"))
        .Create(DefaultPersistablePurchaseHandler::StoreName);
  }

  std::shared_ptr<Client> client = std::make_shared<Client>();
  std::shared_ptr<FakeStorekitSimulations> simulations =
      std::make_shared<FakeStorekitSimulations>();
  std::shared_ptr<IStorekitStore> service;

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// Whether the record says that the purchase was granted before the game ended.
bool ReadsAsFulfilled(std::string_view input) {
  const std::optional<engine::Json> record = engine::Json::TryParse(input);
  return record && record->IsObject() && (*record)["wasFulfilled"].IsBool() &&
         (*record)["wasFulfilled"].AsBool();
}

/// The gems are paid while the game is closed, and their record on disk holds the input. The next
/// start grants them once, unless the record says they were granted; the one after grants nothing,
/// and nothing is left pending.
void ReadPendingPurchase(std::string_view input) {
  const fuzz::LogWatch watch({"GetPersistablePurchase", "MarkPurchaseFulfilled"});
  Device device;
  device.Start();
  auto items = std::make_shared<StorekitGrantedItems>();
  items->AddItem("gem", 10);
  device.service->BuySKU(kGems, items);
  device.simulations->SimulatePendingPurchase(kGems);
  device.Pending()->Set(kGems, std::string(input));

  device.Start();
  Device::Play(0.5);
  const int granted = device.client->grants;
  fuzz::Require(granted <= 1, "A paid purchase was granted twice");
  fuzz::Require(granted == 1 || ReadsAsFulfilled(input),
                "A paid purchase whose record was damaged was never granted");
  device.Start();
  Device::Play(0.5);
  fuzz::Require(device.client->grants == granted, "A purchase was granted again at a later start");
  fuzz::Require(device.Pending()->Count() == 0, "A consumed purchase was left pending on disk");
}

}  // namespace
}  // namespace sdk::storekit

QUILLMOOR_FUZZ_TARGET(PendingPurchase, sdk::storekit::ReadPendingPurchase)
