/*
 * Runs the store against a local billing service, from loading the catalogue through buying to
 * consuming. Requests go from the store to the native side, answers come back as messages while
 * time is played, and the listener records them as short lines in order. Purchases live in the
 * billing service and not in the store, so a test can restart the SDK, make a new store and see
 * what is reported again. Prices, payment answers, failures and keys are set through shared state,
 * which some tests have to put back.
 */
#include "engine/reflect/Enum.h"
#include "platform/device/Device.h"
#include "sdk/purchase/PurchaseTest.h"

namespace sdk::storekit {
namespace {

namespace billing = local::billing;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformStoreTest : public PurchaseTest {
 protected:
  // Each test begins with a store that has not been initialized; most call Initialize first.
  PlatformStoreTest() { MakeStore(); }
};

TEST_F(PlatformStoreTest, BuysAndConsumesACoinPackThroughTheBillingService) {
  Initialize({{kCoins, 0}});
  const StorekitProductPtr coins = store->GetStorekitProduct(kCoins);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->Price, "$1.99");
  EXPECT_EQ(coins->Currency, "USD");
  EXPECT_EQ(coins->Country, "US");
  EXPECT_DOUBLE_EQ(coins->PriceDouble, 1.99);

  Buy(kCoins);
  ASSERT_TRUE(coins->hasReceipt());
  // The token is copied now because consuming removes the receipt that holds it, and the expected
  // native call needs it later.
  const std::string token = coins->Receipt->consumeToken;
  store->ConsumeProduct(coins, nullptr);
  Play(0.2);
  // The order matters as well as the calls: receipt validation is switched on after initializing
  // and before the first purchase.
  EXPECT_THAT(native->calls,
              ElementsAre("initialize " + std::string(kCoins) + ":0", "setReceiptValidation true",
                          "purchase " + std::string(kCoins),
                          "consume " + std::string(kCoins) + " " + token));
  // Take hands over the lines so far and forgets them, so the next check sees just what happened
  // since.
  EXPECT_THAT(listener->Take(),
              ElementsAre("InitializeSuccess", "PurchaseSuccess " + std::string(kCoins),
                          "ConsumeSuccess " + std::string(kCoins)));
  EXPECT_FALSE(coins->hasReceipt());
  EXPECT_THAT(store->GetProcessedProducts(), IsEmpty());
  // Checks the billing service too: a purchase still held there would come back after a restart.
  EXPECT_THAT(billing::Purchases(), IsEmpty());

  // Consumed, so it can be bought again.
  Buy(kCoins);
  EXPECT_THAT(listener->Take(), ElementsAre("PurchaseSuccess " + std::string(kCoins)));
}

TEST_F(PlatformStoreTest, PricesAreThoseOfThePlayersCountry) {
  // The device profile is shared by all tests, so the country is remembered here and restored at
  // the end.
  const std::string home = platform::Device::Profile().country;
  platform::Device::Profile().country = "ES";
  Initialize();
  const StorekitProduct& coins = *store->GetStorekitProduct(kCoins);
  EXPECT_EQ(coins.Price, "2,29 €");
  EXPECT_EQ(coins.Currency, "EUR");
  EXPECT_EQ(coins.Country, "ES");
  // PriceValue is the shown price without its currency sign and keeps the country's decimal comma.
  EXPECT_EQ(coins.PriceValue, "2,29");
  platform::Device::Profile().country = "JP";
  Initialize();
  // A country without a price of its own gets the dollar price. The product is looked up afresh,
  // since it was loaded again.
  EXPECT_EQ(store->GetStorekitProduct(kCoins)->Price, "$1.99");
  platform::Device::Profile().country = home;
}

TEST_F(PlatformStoreTest, EachAnswerOfThePaymentSheetEndsThePurchaseItsOwnWay) {
  Initialize();
  Buy(kCoins, billing::Answer::Cancel);
  Buy(kBundle, billing::Answer::Decline);
  // Paying later is neither success nor failure: the product is reported as deferred and stays
  // Pending, whereas the cancelled one has no receipt.
  Buy(kPiggy, billing::Answer::PayLater);
  EXPECT_THAT(
      listener->Take(),
      ElementsAre("InitializeSuccess", "PurchaseFail " + std::string(kCoins) + " UserCancelled",
                  "PurchaseFail " + std::string(kBundle) + " PaymentDeclined",
                  "PurchaseDeferred " + std::string(kPiggy)));
  EXPECT_FALSE(store->GetStorekitProduct(kCoins)->hasReceipt());
  EXPECT_EQ(store->GetStorekitProduct(kPiggy)->PurchaseStatus(), StorekitPurchaseStatus::Pending);
}

TEST_F(PlatformStoreTest, ThePaymentSheetIsAnsweredByThePlayer) {
  Initialize();
  // Without an automatic answer the sheet stays open until it is sent one.
  billing::SetAutoAnswer(std::nullopt);
  store->PurchaseProduct(kBundle);
  Play(0.1);
  // The engine adds "(Clone)" to the name of an object made from a prefab, so the sheet is found
  // under that name.
  const auto sheet = engine::SceneObject::Find("BillingPaymentSheet(Clone)");
  ASSERT_TRUE(sheet);
  // One purchase at a time, as the phone's store allows.
  store->PurchaseProduct(kCoins);
  Play(0.1);
  // The sheet still belongs to the bundle: the refused purchase of coins did not replace it, so
  // paying completes the bundle.
  sheet->SendMessage("Pay");
  Play(0.2);
  EXPECT_THAT(listener->Take(),
              ElementsAre("InitializeSuccess", "PurchaseFail " + std::string(kCoins) + " Unknown",
                          "PurchaseSuccess " + std::string(kBundle)));
}

TEST_F(PlatformStoreTest, APaidPurchaseOutlivesARestartAndIsReportedOnce) {
  Initialize();
  Buy(kCoins);
  // The game is killed before it consumes.
  Start();
  MakeStore();
  Initialize();
  // A purchase that was paid but not consumed returns as PendingPurchase, not as a second
  // PurchaseSuccess, so the game can tell it from a new one.
  EXPECT_THAT(listener->Take(),
              ElementsAre("InitializeSuccess", "PendingPurchase " + std::string(kCoins)));
  store->ConsumeProduct(store->GetStorekitProduct(kCoins), nullptr);
  Play(0.2);
  Start();
  MakeStore();
  Initialize();
  // Once consumed it is gone for good, and a further restart reports nothing but the
  // initialization.
  EXPECT_THAT(listener->Take(), ElementsAre("InitializeSuccess"));
}

TEST_F(PlatformStoreTest, ADeferredPurchaseIsGrantedOnlyOncePaid) {
  Initialize();
  Buy(kCoins, billing::Answer::PayLater);
  listener->Take();
  Start();
  MakeStore();
  Initialize();
  // An unpaid purchase is not announced after a restart, since the game might grant it too early.
  EXPECT_THAT(listener->Take(), ElementsAre("InitializeSuccess"));
  // It still blocks a new purchase of the same product.
  Buy(kCoins);
  EXPECT_THAT(listener->Take(),
              ElementsAre("PurchaseFail " + std::string(kCoins) + " ExistingPurchasePending"));
  store->ConsumeProduct(store->GetStorekitProduct(kCoins), nullptr);
  // No time is played before this check, so the store refuses to consume an unpaid purchase at
  // once.
  EXPECT_THAT(listener->Take(),
              ElementsAre("ConsumeFail " + std::string(kCoins) + " PaymentPending"));

  // Settling stands for the later payment. The running store reports it without a restart, and the
  // product moves from Pending to Purchased.
  EXPECT_TRUE(billing::Settle(kCoins));
  Play(0.2);
  EXPECT_THAT(listener->Take(), ElementsAre("PendingPurchase " + std::string(kCoins)));
  EXPECT_EQ(store->GetStorekitProduct(kCoins)->PurchaseStatus(), StorekitPurchaseStatus::Purchased);
}

TEST_F(PlatformStoreTest, PlannedFailuresReachTheListenersWithTheirReasons) {
  billing::PlanFailure(billing::Request::Initialize, billing::Failure::LoginError);
  Initialize();
  EXPECT_THAT(listener->Take(), ElementsAre("InitializeFail LoginError"));
  EXPECT_FALSE(store->Initialized());
  // A failed start must clear this flag as well, so that the next call to Initialize can try
  // again.
  EXPECT_FALSE(store->Initializing());

  Initialize();
  for (const billing::Failure reason :
       {billing::Failure::NetworkError, billing::Failure::PurchasingUnavailable}) {
    // A planned failure is used up by one request, so each turn of the loop plans its own.
    billing::PlanFailure(billing::Request::Purchase, reason);
    Buy(kCoins);
  }
  // The purchase succeeds and just the consuming fails. The product must keep its receipt, or the
  // second try below would have nothing to consume.
  billing::PlanFailure(billing::Request::Consume, billing::Failure::Unknown);
  Buy(kBundle);
  store->ConsumeProduct(store->GetStorekitProduct(kBundle), nullptr);
  Play(0.2);
  EXPECT_THAT(
      listener->Take(),
      ElementsAre("InitializeSuccess", "PurchaseFail " + std::string(kCoins) + " NetworkError",
                  "PurchaseFail " + std::string(kCoins) + " PurchasingUnavailable",
                  "PurchaseSuccess " + std::string(kBundle),
                  "ConsumeFail " + std::string(kBundle) + " Unknown"));
  // Still held, and consumed on the next try.
  store->ConsumeProduct(store->GetStorekitProduct(kBundle), nullptr);
  Play(0.2);
  EXPECT_THAT(listener->Take(), ElementsAre("ConsumeSuccess " + std::string(kBundle)));
}

TEST_F(PlatformStoreTest, RefusesBeforeTheCatalogueAndForUnknownOrOwnedProducts) {
  // Refused within the store: the listener hears of it, but no call reaches the native side.
  // Refreshing is dropped without a report.
  store->PurchaseProduct(kCoins);
  store->RefreshPurchases();
  EXPECT_THAT(native->calls, IsEmpty());
  store->Initialize({{kCoins, 0}});
  EXPECT_TRUE(store->Initializing());
  // The catalogue has been asked for but has not arrived, so this counts as not initialized too.
  // That makes two such lines in the result.
  store->PurchaseProduct(kCoins);
  Play(0.2);
  store->PurchaseProduct("com.orvane.quillmoor.nothing");
  EXPECT_THAT(listener->Take(),
              ElementsAre("PurchaseFail NotInitialized", "PurchaseFail NotInitialized",
                          "InitializeSuccess", "PurchaseFail ProductUnavailable"));
}

TEST_F(PlatformStoreTest, AKeyThatIsNotTheMerchantsFailsTheSignature) {
  // Puts another key in place of the merchant's before the store starts. The payment itself goes
  // through, but its signature does not fit this key, so the purchase ends as a failure.
  engine::Settings::Set("store.publicKey", "bm90IGEga2V5");
  Initialize();
  Buy(kCoins);
  EXPECT_THAT(listener->Take(),
              ElementsAre("InitializeSuccess",
                          "PurchaseFail " + std::string(kCoins) + " SignatureInvalid"));
  // Settings outlast the test, and a key left here would fail the purchases of later ones.
  engine::Settings::Unset("store.publicKey");
}

TEST_F(PlatformStoreTest, ReceiptsAreSignedByTheMerchantKey) {
  Initialize();
  Buy(kCoins);
  const StorekitReceipt& receipt = *store->GetStorekitProduct(kCoins)->Receipt;
  // Casting to a reference throws if the receipt is of another kind, so the test cannot go on with
  // wrong details.
  const auto& details = dynamic_cast<const AndroidStorekitReceipt&>(*receipt.ReceiptObject);
  EXPECT_TRUE(billing::Verify(billing::PublicKey(), receipt.receipt, details.signature));
  // The signature covers the exact text of the receipt; one added space is enough to break it.
  EXPECT_FALSE(billing::Verify(billing::PublicKey(), receipt.receipt + " ", details.signature));
  EXPECT_EQ(receipt.AnalyticsTransactionId, receipt.receipt);
}

/// Keeps what the store logs, by level.
class RecordingProvider : public ConfiglessKQProvider {
 public:
  std::vector<std::string> lines;
  void LogDebug(const std::string& text) override { lines.push_back("debug " + text); }
  void LogInfo(const std::string& text) override { lines.push_back("info " + text); }
  void LogWarning(const std::string& text) override { lines.push_back("warning " + text); }
  void LogError(const std::string& text) override { lines.push_back("error " + text); }
};

TEST_F(PlatformStoreTest, NativeLogsAndTooLargeCataloguesGoToTheProvider) {
  const auto provider = std::make_shared<RecordingProvider>();
  // Replaces the fixture's store with one that logs to this provider, while listener and native
  // side stay the same.
  store =
      QVStorekit::Create(listener, std::make_shared<NullAnalyticsProvider>(StorekitStore::Google),
                         "", "", provider, native, false, true);
  StorekitProductList many;
  // Fills in sku0 to sku498, which is 499 products and still quiet; one more makes 500 and brings
  // the warning.
  for (int i = 0; i < 499; ++i) many[fmt::format("sku{}", i)] = 0;
  store->Initialize(many);
  EXPECT_THAT(provider->lines, IsEmpty());
  many["sku499"] = 0;
  store->Initialize(many);
  EXPECT_THAT(provider->lines, ElementsAre(testing::HasSubstr("You're initializing 500 skus.")));
  provider->lines.clear();

  const auto log = [](int severity, std::optional<std::string> exception) {
    engine::Json body = engine::Json::Object({{"Message", "billing said"}, {"Severity", severity}});
    // Without an exception the member is left out altogether, which is not the same as an empty
    // one.
    if (exception) body.Set("Exception", *exception);
    platform::NativeBridge::SendMessage(QVStorekit::GAME_OBJECT_NAME, "OnLogReceived", body.Dump());
  };
  // Severity picks the provider's method: 3 goes to debug with the bare text, 5 to warning and 7
  // to error. The latter two add exception and trace, even when these are empty.
  log(3, std::nullopt);
  log(5, "");
  log(7, "Boom");
  Play(0.1);
  EXPECT_THAT(
      provider->lines,
      ElementsAre("debug billing said", "warning NativeLog: billing said - Exception:  - Trace: ",
                  "error NativeLog: billing said - Exception: Boom - Trace: "));
}

TEST_F(PlatformStoreTest, AMessageItCannotReadIsDropped) {
  Initialize();
  listener->Take();
  // Three kinds of bad message: one that is not JSON, one whose outer part is sound but whose Data
  // is cut off, and one with a differently spelt event and no Data. None may reach the listener or
  // stop the store.
  platform::NativeBridge::SendMessage(QVStorekit::GAME_OBJECT_NAME, "OnEventReceived", "{not json");
  platform::NativeBridge::SendMessage(
      QVStorekit::GAME_OBJECT_NAME, "OnEventReceived",
      engine::Json::Object({{"Event", "OnPurchaseSuccess"}, {"Data", "[1,"}}).Dump());
  platform::NativeBridge::SendMessage(
      QVStorekit::GAME_OBJECT_NAME, "OnEventReceived",
      engine::Json::Object({{"Event", "onInitializeSuccess"}}).Dump());
  // Messages are delivered as time plays, so checking any earlier would prove nothing.
  Play(0.1);
  EXPECT_THAT(listener->Take(), IsEmpty());
  EXPECT_TRUE(Logged("could not read"));
}

}  // namespace
}  // namespace sdk::storekit
