/*
 * Checks which analytics events a store purchase turns into, as seen by the local collector. Front
 * ties a provider for the chosen store to the running analytics service, Bought builds a product
 * with its receipt, and Events lets the game run on before it reads the collector. The SDKs and
 * the analytics service must be up before Front is called, which the fixture's constructor sees
 * to.
 */
#include "local/analytics/AnalyticsCollector.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/purchase/analytics/StorekitAnalytics.h"

namespace sdk::storekit {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
namespace event = qv::analytics::event;

// Fixed answers for what the provider asks of the game. Purchases are still reported although
// there are no product details, no item data and no balance.
class Details : public IZuraDetailsProvider {
 public:
  std::vector<std::shared_ptr<event::BalanceChange>> GetProductDetails(
      const std::string&) override {
    return {};
  }
  std::optional<std::map<std::string, std::string>> GetCustomTransactionData(
      const std::string&) override {
    return std::map<std::string, std::string>{{"page", "coins"}};
  }
  std::optional<std::map<std::string, std::string>> GetCustomItemData(const std::string&) override {
    return std::nullopt;
  }
  std::shared_ptr<event::GameBalances> GetGameBalance() override { return nullptr; }
  event::ExecutionEnvironment GetExecutionEnvironment() override {
    return event::ExecutionEnvironment::Production;
  }
  std::string GetProductBundleId(const std::string& productId) override {
    // The prefix shows that the bundle id in an event came through this call and is not simply the
    // product id.
    return "bundle:" + productId;
  }
};

class PurchaseAnalyticsTest : public SdkTest {
 protected:
  PurchaseAnalyticsTest() {
    Start(Settings().AnalyticsGameName("Quillmoor"));
    analytics::EngineAnalyticsService::Init(analytics::AnalyticsSettingsBuilder::Create().Build(),
                                            analytics::AnalyticsCallbacksBuilder::Create().Build());
    Play(1);
  }
  StorekitAnalytics Front(StorekitStore store) {
    return StorekitAnalytics(std::make_shared<ZuraAnalyticsProvider>(
        analytics::EngineAnalyticsService::Service(), std::make_shared<Details>(), store));
  }
  // Sets the price as text only. A test that checks the amount sets the numeric price itself.
  static StorekitProduct Bought(std::string currency, std::string price, std::string orderId) {
    auto receipt = std::make_shared<StorekitReceipt>();
    receipt->orderId = std::move(orderId);
    // The order id inside the raw text differs from the orderId field on purpose: the reported
    // transaction must carry the one from the field, such as "GPA.1".
    receipt->receipt = R"({"orderId":"signed"})";
    auto details = std::make_shared<AndroidStorekitReceipt>();
    details->signature = "c2lnbmF0dXJl";
    details->purchaseState = 1;
    receipt->ReceiptObject = details;
    return StorekitProduct("Coins", "", std::move(currency), std::move(price),
                           "com.orvane.quillmoor.coinpack1", receipt,
                           StorekitProductType::Consumable);
  }
  std::vector<Json> Events(std::string_view name) {
    // Gives events that are still on their way time to reach the collector. Reading one name
    // leaves the others in place, so a test can ask for several in turn.
    Play(2);
    return Server().Get<local::AnalyticsCollector>().Events(name);
  }
};

TEST_F(PurchaseAnalyticsTest, AnOrderIsReportedOnceAsATransactionAndALinkedItemAction) {
  StorekitAnalytics front = Front(StorekitStore::Google);
  StorekitProduct product = Bought("EUR", "19,99 €", "GPA.1");
  // The amount is reported in thousandths, so 19.99 becomes 19990. The price text has a decimal
  // comma and a currency sign, neither of which may disturb the result.
  product.PriceDouble = 19.99;
  front.TrackPurchase(product);
  // The same order id again must add neither a second transaction nor a second item action.
  front.TrackPurchase(product);
  const std::vector<Json> transactions = Events("Transaction");
  ASSERT_THAT(transactions, SizeIs(1));
  const Json& transaction = transactions[0]["event"];
  EXPECT_EQ(transaction["storeTransactionId"], "GPA.1");
  EXPECT_EQ(transaction["extendedPriceThousandth"], 19990);
  EXPECT_EQ(transaction["isoCurrencyCode"], "EUR");
  EXPECT_EQ(transaction["isoCountryCode"], "EU");
  EXPECT_EQ(transaction["googleReceipt"]["signature"], "c2lnbmF0dXJl");
  EXPECT_EQ(transaction["productBundleId"], "bundle:com.orvane.quillmoor.coinpack1");
  const std::vector<Json> actions = Events("ItemAction");
  ASSERT_THAT(actions, SizeIs(1));
  EXPECT_EQ(actions[0]["event"]["action"], "BuyWithIAP");
  // The item action points back to its transaction by carrying that event's UUID.
  EXPECT_EQ(actions[0]["event"]["transactionUUID"], transaction["eventUUID"]);
}

TEST_F(PurchaseAnalyticsTest, AnUnknownCurrencyIsReportedInDollarsAndAnIntroductoryPriceWins) {
  StorekitAnalytics front = Front(StorekitStore::Google);
  StorekitProduct product = Bought("XTS", "4.99", "GPA.2");
  // The introductory price replaces the normal one: 1.99 gives 1990, where 4.99 would have given
  // 4990. The unknown currency code changes only the reported currency, and the amount is not
  // converted.
  product.IntroductoryPriceValue = "1.99";
  product.IntroductoryPriceDouble = 1.99;
  front.TrackPurchase(product);
  const std::vector<Json> transactions = Events("Transaction");
  ASSERT_THAT(transactions, SizeIs(1));
  EXPECT_EQ(transactions[0]["event"]["isoCurrencyCode"], "USD");
  EXPECT_EQ(transactions[0]["event"]["extendedPriceThousandth"], 1990);
}

TEST_F(PurchaseAnalyticsTest, TheSimulatedStoreReportsOnlyItsDeferredPurchases) {
  StorekitAnalytics front = Front(StorekitStore::Fake);
  const StorekitProduct product = Bought("USD", "$1.99", "GPA.3");
  // For the simulated store a completed purchase sends no transaction at all.
  front.TrackPurchase(product);
  front.TrackDeferred(&product);
  // A deferred purchase without a product is still reported, which is why two errors are expected.
  // The first one belongs to the call with the product, so its order id can be checked.
  front.TrackDeferred(nullptr);
  EXPECT_THAT(Events("Transaction"), IsEmpty());
  const std::vector<Json> errors = Events("AppError");
  ASSERT_THAT(errors, SizeIs(2));
  EXPECT_EQ(errors[0]["event"]["errorId"], "transaction_failure");
  EXPECT_EQ(errors[0]["event"]["errorDescription"], "PaymentPending");
  EXPECT_EQ(errors[0]["event"]["customData"]["store_transaction_id"], "GPA.3");
  EXPECT_EQ(errors[0]["event"]["customData"]["external_error_cd"], "PaymentPending");
}

TEST_F(PurchaseAnalyticsTest, TheNullProviderReportsNothing) {
  StorekitAnalytics front(std::make_shared<NullAnalyticsProvider>(StorekitStore::Google));
  // The provider still passes on its store, although it sends nothing.
  EXPECT_EQ(front.Store, StorekitStore::Google);
  front.TrackPurchase(Bought("USD", "$1.99", "GPA.4"));
  EXPECT_THAT(Events("Transaction"), IsEmpty());
}

}  // namespace
}  // namespace sdk::storekit
