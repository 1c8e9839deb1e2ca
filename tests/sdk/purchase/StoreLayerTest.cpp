/*
 * Drives the store layer over the simulated store and checks what the client hears and which
 * purchases stay on disk. BuySKU records the purchase with its items, the simulated store answers
 * as the shared simulations object has planned, the client is told to fulfil it, and the record
 * goes once the purchase is consumed. Because the simulations and the data folder outlast a
 * Restart, a test can end the app halfway and see what the next start recovers. Tests usually
 * empty the notices, act, let time pass and compare.
 */
#include "engine/text/Culture.h"
#include "platform/storage/Files.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/common/collections/FileSystemStorageDictionary.h"
#include "sdk/purchase/SimulatedStoreLayer.h"
#include "sdk/purchase/models/PriceUtils.h"

namespace sdk::storekit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace files = platform::files;
namespace event = qv::analytics::event;

// Restart offers this one as a consumable and the next as a non-consumable.
constexpr char kGems[] = "gems";
constexpr char kCrown[] = "crown";

/// The client of the store layer: writes down its notices.
class Client : public IStorekitClientListener,
               public IProductProvider,
               public IZuraDetailsProvider {
 public:
  std::vector<std::string> notices;

  void OnInitializeSuccess() override { notices.push_back("InitializeSuccess"); }
  void OnInitializeFail(StorekitFailure failure) override {
    notices.push_back("InitializeFail " + engine::EnumName(failure.Reason));
  }
  void OnFulfillPurchase(const StorekitProductPtr& product,
                         const std::shared_ptr<StorekitGrantedItems>& items) override {
    // Counts the entries, not their amounts: Items(2) holds two entries of 10 gems and gives
    // "Fulfill gems 2". A purchase made without items reads "none", which differs from an empty
    // set of items.
    notices.push_back("Fulfill " + product->ProductId + " " +
                      (items ? std::to_string(items->Count()) : "none"));
  }
  void OnPurchaseDeferred(const StorekitProductPtr& product) override {
    notices.push_back("Deferred " + product->ProductId);
  }
  void OnPurchaseFail(const StorekitProductPtr& product, StorekitFailure failure) override {
    // The product is null when the purchase was refused before a product was found for the id.
    notices.push_back("Fail " + (product ? product->ProductId : "none") + " " +
                      engine::EnumName(failure.Reason));
  }

  std::vector<std::shared_ptr<event::BalanceChange>> GetProductDetails(
      const std::string&) override {
    return {};
  }
  std::optional<std::map<std::string, std::string>> GetCustomTransactionData(
      const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::map<std::string, std::string>> GetCustomItemData(const std::string&) override {
    return std::nullopt;
  }
  std::shared_ptr<event::GameBalances> GetGameBalance() override { return nullptr; }
  event::ExecutionEnvironment GetExecutionEnvironment() override {
    return event::ExecutionEnvironment::Development;
  }
  std::string GetProductBundleId(const std::string& productId) override { return productId; }

  // Leaves the list empty, so the next check sees only what came after this one.
  std::vector<std::string> Take() { return std::exchange(notices, {}); }
};

class StoreLayerTest : public SdkTest {
 protected:
  StoreLayerTest() { Restart(); }

  /// Starts the SDKs and the store layer over the simulated store, as after a restart.
  void Restart() {
    // The fixture drops its old client before the SDKs start again. The simulations are kept, so
    // whatever a test plans before a restart applies to the new run.
    client = nullptr;
    Start(Settings().AnalyticsGameName("Quillmoor"));
    client = std::make_shared<Client>();
    service = StartSimulatedStoreLayer(client, simulations);
    service->Initialize(
        {{kGems, StorekitProductType::Consumable}, {kCrown, StorekitProductType::NonConsumable}});
    // Lets the initialization finish. Its notice is then the first in the list, which is why many
    // tests begin by throwing the list away.
    Play(0.5);
  }
  static std::shared_ptr<StorekitGrantedItems> Items(int count) {
    auto items = std::make_shared<StorekitGrantedItems>();
    for (int i = 0; i < count; ++i) items->AddItem("gem", 10);
    return items;
  }
  /// The pending purchases on disk, read afresh.
  std::vector<std::string> PendingFiles() const {
    // A second dictionary over the same folder shows what a restarted app would find, not what the
    // running layer holds in memory.
    const auto stored = FileSystemStorageDictionaryFactory(DataPath("LocalDictionary"))
                            .Create(DefaultPersistablePurchaseHandler::StoreName);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored->All()) keys.push_back(key);
    return keys;
  }

  // Initialized with the member, so it already exists when the constructor calls Restart.
  std::shared_ptr<FakeStorekitSimulations> simulations =
      std::make_shared<FakeStorekitSimulations>();
  std::shared_ptr<Client> client;
  std::shared_ptr<IStorekitStore> service;
};

TEST_F(StoreLayerTest, AFailedConsumptionIsConsumedAgainWithoutASecondGrant) {
  EXPECT_THAT(client->Take(), ElementsAre("InitializeSuccess"));
  // The planned error hits one consumption only, so the one after the refresh goes through.
  simulations->SimulateConsumeError(StorekitFailureReason::NetworkError);
  service->BuySKU(kGems, Items(2));
  Play(1);
  // The client is told of the grant but not of the failed consumption. The record and its two
  // items stay, so that the consumption can be tried again.
  EXPECT_THAT(client->Take(), ElementsAre("Fulfill gems 2"));
  EXPECT_THAT(PendingFiles(), testing::SizeIs(1));
  EXPECT_EQ(service->GetSavedItemsForPurchase(kGems)->Count(), 2u);

  // The refresh finds the purchase still held. As its record is already marked as fulfilled, it is
  // consumed without another Fulfill, and only then do the record and the saved items go.
  service->RefreshPurchases();
  Play(1);
  EXPECT_THAT(client->Take(), IsEmpty());
  EXPECT_THAT(PendingFiles(), IsEmpty());
  EXPECT_FALSE(service->GetSavedItemsForPurchase(kGems));
}

TEST_F(StoreLayerTest, APurchasePaidWhileClosedIsGrantedAtTheNextStartWithItsItems) {
  client->Take();
  // Recorded before the store is asked, then the app ends before the answer.
  service->BuySKU(kGems, Items(3));
  // No time is played between the purchase and the restart, so the first run never tells the
  // client of an answer. The planned purchase takes the place of a payment made while the app was
  // closed.
  simulations->SimulatePendingPurchase(kGems);
  Restart();
  // The count of 3 can only come from the record on disk, since the new run was never given the
  // items.
  EXPECT_THAT(client->Take(), ElementsAre("InitializeSuccess", "Fulfill gems 3"));
  Play(0.5);
  EXPECT_THAT(PendingFiles(), IsEmpty());
}

TEST_F(StoreLayerTest, ADeferredPurchaseIsGrantedOnlyOncePaid) {
  client->Take();
  // With true the purchase stays unpaid for the whole test; with false, as for the crown below,
  // the payment follows by itself after the deferral.
  simulations->SimulateDeferredPurchase(kGems, 0.2f, true);
  service->BuySKU(kGems, Items(1));
  Play(1);
  EXPECT_THAT(client->Take(), ElementsAre("Deferred gems"));
  // Still unpaid: a refresh must not grant it.
  service->RefreshPurchases();
  Play(1);
  EXPECT_THAT(client->Take(), IsEmpty());

  simulations->SimulateDeferredPurchase(kCrown, 0.2f, false);
  service->BuySKU(kCrown, nullptr);
  // The crown is checked at three times after the purchase: at 0.4 it is deferred, at 0.9 nothing
  // new has come, and by 1.5 it has been paid and granted. The middle check shows that the grant
  // does not come together with the deferral.
  Play(0.3 + 0.1);
  EXPECT_THAT(client->Take(), ElementsAre("Deferred crown"));
  Play(0.5);
  EXPECT_THAT(client->Take(), IsEmpty());
  Play(0.6);
  EXPECT_THAT(client->Take(), ElementsAre("Fulfill crown none"));
}

TEST_F(StoreLayerTest, RefusalsReachTheClient) {
  client->Take();
  // An empty id and an unknown one are refused alike, with no product in the notice. The planned
  // error comes for a known product, so that notice names it.
  service->BuySKU("", nullptr);
  service->BuySKU("unknown", nullptr);
  simulations->SimulatePurchaseError(StorekitFailureReason::UserCancelled);
  service->BuySKU(kGems, nullptr);
  Play(0.5);
  EXPECT_THAT(client->Take(),
              ElementsAre("Fail none ProductUnavailable", "Fail none ProductUnavailable",
                          "Fail gems UserCancelled"));
}

TEST_F(StoreLayerTest, TheInventedCatalogueIsPricedInDollarsWhateverTheCulture) {
  // This culture writes decimals with a comma, yet "$4.99" must be read and shown unchanged. It is
  // set before Restart because the catalogue is made there.
  engine::Culture::SetCurrent("es-ES");
  simulations->SetCustomStorePricing(kCrown, "$4.99");
  Restart();
  const StorekitCatalogue& products = *service->Products();
  const StorekitProduct& gems = *products.at(kGems);
  // The gems have no custom price, so only the range of the invented one can be checked: from 0.99
  // up to but not including 100.
  EXPECT_GE(gems.PriceDouble, 0.99);
  EXPECT_LT(gems.PriceDouble, 100.0);
  EXPECT_EQ(gems.Country, "US");
  EXPECT_EQ(products.at(kCrown)->Title, "crown ($4.99)");
  EXPECT_EQ(products.at(kCrown)->Description, "Fake Description for ($4.99)");
  EXPECT_EQ(service->GetLocalizedPriceStringForSKU(kCrown), "$4.99");
  // Put back by hand, since the setting belongs to no object that would end with the test.
  engine::Culture::SetCurrent("en-US");
}

TEST_F(StoreLayerTest, APlannedInitializationFailureComesOnceAndClearsBothFlags) {
  client->Take();
  simulations->SimulateInitializeError(StorekitFailureReason::NetworkError);
  service->Initialize({{kGems, StorekitProductType::Consumable}});
  // The planned failure is not given during the call: the layer counts as initializing until time
  // has passed, and only then do both flags go down.
  EXPECT_TRUE(service->Initializing());
  Play(0.5);
  EXPECT_FALSE(service->Initializing());
  EXPECT_FALSE(service->Initialized());
  // The planned error is used up by now, so the same call succeeds.
  service->Initialize({{kGems, StorekitProductType::Consumable}});
  Play(0.5);
  EXPECT_THAT(client->Take(), ElementsAre("InitializeFail NetworkError", "InitializeSuccess"));
}

TEST_F(StoreLayerTest, ACatalogueThatCannotBeMadeEndsTheInitializationWithBothFlagsDown) {
  client->Take();
  // No catalogue can be made from this type value, so the attempt ends inside the call and both
  // flags are down as soon as it returns. That differs from a planned failure, which leaves the
  // layer initializing for a while.
  service->Initialize({{kGems, static_cast<StorekitProductType>(7)}});
  EXPECT_FALSE(service->Initializing());
  EXPECT_FALSE(service->Initialized());
  Play(0.5);
  EXPECT_THAT(client->Take(), ElementsAre("InitializeFail Unknown"));
  // A failed attempt must not block the next one, which succeeds with a valid type.
  service->Initialize({{kGems, StorekitProductType::Consumable}});
  Play(0.5);
  EXPECT_THAT(client->Take(), ElementsAre("InitializeSuccess"));
}

TEST_F(StoreLayerTest, AnEndedSubscriptionLosesItsReceiptAtTheNextCheck) {
  // Made directly and without a listener, beside the fixture's own store, but with the same
  // simulations.
  const auto store =
      FakeStorekit::Create(nullptr, std::make_shared<NullAnalyticsProvider>(StorekitStore::Fake),
                           std::make_shared<NullKQProvider>(), true, simulations);
  store->Initialize({{kCrown, static_cast<int>(StorekitProductType::Subscription)}});
  store->PurchaseProduct(kCrown);
  Play(0.5);
  const StorekitProductPtr crown = store->GetStorekitProduct(kCrown);
  EXPECT_TRUE(store->IsSubscriptionActive(crown));
  simulations->SimulateEndedSubscription(kCrown);
  // The check itself takes the receipt away. The change shows in the product fetched earlier,
  // because that pointer refers to the store's own object. The plan is cleared as well, so it
  // works once.
  EXPECT_FALSE(store->IsSubscriptionActive(crown));
  EXPECT_FALSE(crown->hasReceipt());
  EXPECT_FALSE(simulations->EndedSubscription);
}

// A fixture of its own, because StoreLayerTest would already have started the store layer in its
// constructor.
class StoreLayerEntryTest : public SdkTest {};

TEST_F(StoreLayerEntryTest, TheEntryMustBeStartedAndTheLoggerFollowsTheLogService) {
  Start();
  // Starting the SDKs does not start the store layer, so asking for its service throws until Init
  // has been called.
  EXPECT_THROW(EngineStorekitService::Service(), std::exception);
  EXPECT_TRUE(std::dynamic_pointer_cast<NullKQProvider>(KQProviderResolver::InitKQProvider()));
  // The resolver goes by the current settings: with the log service on it gives the common logger,
  // otherwise the null one.
  Start(Settings().LogServiceEnable(true));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<CommonLoggerKQProvider>(KQProviderResolver::InitKQProvider()));
}

TEST(StorekitSettingsTest, TheBuilderGivesItsOwnRecordAndTheStoresTheirCodes) {
  auto builder = StorekitSettingsBuilder::Create();
  const std::shared_ptr<StorekitSettings> settings = builder.GoogleLicense("key").Build();
  // Build hands out the builder's own record and not a copy, so a value set afterwards still shows
  // up in settings that were already handed out.
  builder.GoogleMerchantId("merchant");
  EXPECT_EQ(settings->StorePublicKey, "key");
  EXPECT_EQ(settings->GoogleMerchantId, "merchant");
  EXPECT_EQ(StorekitStoreUtils::ToString(StorekitStore::Google), "GO");
  EXPECT_EQ(StorekitStoreUtils::ToString(StorekitStore::Fake), "F");
  // A value outside the known stores throws instead of giving an empty code.
  EXPECT_THROW(StorekitStoreUtils::ToString(static_cast<StorekitStore>(5)), std::out_of_range);
}

TEST(PersistablePurchaseTest, AnUnreadableRecordIsLoggedAndReplaced) {
  // Declared first so that it is destroyed last, after the storage and the handler that use its
  // folder.
  platform::Sandbox sandbox;
  auto storage = std::make_shared<FileSystemStorageDictionary>("pending", sandbox.Path());
  DefaultPersistablePurchaseHandler handler(storage, std::make_shared<NullKQProvider>());
  storage->Set("gems", "{not json");
  // A broken record reads as no record and does not throw.
  EXPECT_FALSE(handler.GetPersistablePurchase("gems"));
  // Marking a purchase that was never recorded must not create a record for it.
  handler.MarkPurchaseFulfilled("crown");
  EXPECT_FALSE(storage->ContainsKey("crown"));
  // Overwrites the broken text, and missing items are written as null.
  ASSERT_TRUE(handler.PersistPurchase("gems", nullptr));
  EXPECT_EQ(storage->Get("gems"), R"({"wasFulfilled":false,"Items":null})");
  handler.MarkPurchaseFulfilled("gems");
  EXPECT_TRUE(handler.GetPersistablePurchase("gems")->WasFulfilled);
  handler.CompletePurchase("gems");
  // Completing a purchase twice does no harm; the second call finds nothing to remove.
  handler.CompletePurchase("gems");
  EXPECT_FALSE(storage->ContainsKey("gems"));
}

}  // namespace
}  // namespace sdk::storekit
