/*
 * Checks what the game reports about purchases by reading the events back from the local server's
 * collector. The first two tests buy through the store's own screens and compare the events with
 * the billing records, the bundle's prizes and the coin balance. The last test skips the screens
 * and raises the store's and the reward service's callbacks by hand, to control their order.
 * Events arrive some time after the action, so a test waits for them before it looks at their
 * contents.
 */
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OffersService.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/store/StoreTest.h"

namespace quillmoor {
namespace {

class PurchaseAnalyticsTest : public StoreTest {
 protected:
  static std::vector<Json> Events(std::string_view name) {
    return local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>().Events(
        name);
  }
  /// Waits until the collector has that many events of the kind.
  static std::vector<Json> Arrived(std::string_view name, std::size_t count) {
    // A timeout is noted as a failure but does not stop the test, so the result may be shorter
    // than count; it may also be longer, if more events came.
    EXPECT_TRUE(StepUntil([&] { return Events(name).size() >= count; }, 20)) << name;
    return Events(name);
  }
};

TEST_F(PurchaseAnalyticsTest, ABundleIsReportedOnceGrantedWithItsReceiptAndALinkedItemAction) {
  Launch();
  ReachTheVillage();
  OpenTheStore();
  Buy("$4.99");
  Collect();
  ASSERT_EQ(Records().lastTransactionRecord->externalStoreUID,
            "com.orvane.quillmoor.starterbundle");
  const std::vector<Json> transactions = Arrived("Transaction", 1);
  ASSERT_EQ(transactions.size(), 1u);
  const Json& transaction = transactions[0]["event"];
  // The order id that billing consumed is the one reported, which ties the event to the payment.
  EXPECT_EQ(transaction["storeTransactionId"].StringOr(), local::billing::Consumed().at(0));
  EXPECT_EQ(transaction["productId"].StringOr(), "com.orvane.quillmoor.starterbundle");
  // The price is in thousandths of the currency unit: $4.99 is 4990.
  EXPECT_EQ(transaction["extendedPriceThousandth"].IntOr(), 4990);
  EXPECT_EQ(transaction["isoCurrencyCode"].StringOr(), "USD");
  EXPECT_EQ(transaction["isoCountryCode"].StringOr(), "US");
  EXPECT_EQ(transaction["productBundleId"].StringOr(), "starter_bundle");
  // The receipt is checked against its signature with the public key, so both must have reached
  // the collector unaltered.
  EXPECT_TRUE(local::billing::Verify(local::billing::PublicKey(),
                                     transaction["googleReceipt"]["receipt"].StringOr(),
                                     transaction["googleReceipt"]["signature"].StringOr()));
  // One change for each prize of the bundle, the balance after the grant.
  const Json& details = transaction["productDetails"];
  const auto bundle = Assets::Get<MultiPrizeRewardData>("Reward_StarterBundle");
  // Asserted rather than expected, because the lines below index into the details.
  ASSERT_EQ(details.Size(), bundle->prizeRewardDatas.size());
  EXPECT_EQ(details[0]["resource"]["resourceId"].StringOr(), "coins");
  EXPECT_EQ(details[0]["credits"].IntOr(), bundle->prizeRewardDatas[0]->GetRewardCount());
  EXPECT_EQ(details[0]["finalBalance"].IntOr(), Coins());

  const std::vector<Json> actions = Arrived("ItemAction", 1);
  // Item actions of other kinds may be among the events, so the purchases are picked out before
  // they are counted.
  std::vector<Json> bought;
  for (const Json& action : actions) {
    if (action["event"]["action"].StringOr() == "BuyWithIAP") bought.push_back(action["event"]);
  }
  ASSERT_EQ(bought.size(), 1u);
  // The item action names the transaction by its event's UUID and repeats the same changes, so the
  // two reports can be joined.
  EXPECT_EQ(bought[0]["transactionUUID"], transaction["eventUUID"]);
  EXPECT_EQ(bought[0]["itemDeltas"], details);
  EXPECT_EQ(bought[0]["productBundleId"].StringOr(), "starter_bundle");
  EXPECT_TRUE(bought[0]["customData"].Contains("sub_category"));
}

// A cancelled purchase is reported as a failure and not as a transaction; a pack of coins, once
// granted, is a transaction whose one change is its coins.
TEST_F(PurchaseAnalyticsTest, ACancelledPurchaseIsNotATransactionAndAPackOfCoinsIsOneOfItsCoins) {
  Launch();
  ReachTheVillage();
  OpenTheStore();
  Buy("$1.99", "Cancel");
  Player().WaitForText("Purchase not completed");
  Player().Tap("Accept");
  const std::vector<Json> errors = Arrived("AppError", 1);
  EXPECT_EQ(errors.back()["event"]["errorId"].StringOr(), "transaction_failure");

  Player().WaitForText("More deals");
  // Looked at after the failure's event has arrived, so reports have had time to reach the
  // collector.
  EXPECT_TRUE(Events("Transaction").empty());
  // Read after the cancelled attempt, so the reported credits are compared with what the second,
  // paid attempt added.
  const int coins = Coins();
  Buy("$1.99");
  Collect();
  const std::vector<Json> transactions = Arrived("Transaction", 1);
  ASSERT_EQ(transactions.size(), 1u);
  const Json& details = transactions[0]["event"]["productDetails"];
  ASSERT_EQ(details.Size(), 1u);
  EXPECT_EQ(details[0]["resource"]["resourceId"].StringOr(), "coins");
  EXPECT_EQ(details[0]["credits"].IntOr(), Coins() - coins);
  EXPECT_EQ(details[0]["finalBalance"].IntOr(), Coins());
}

/// A bundle as the phone's store reported it bought, in a currency of its own.
Shared<Product> BoughtBundle(const std::string& currency, const std::string& orderId) {
  auto kit = std::make_shared<sdk::storekit::StorekitProduct>(
      "Basket", "", currency, "4.99", "com.orvane.quillmoor.starterbundle", nullptr,
      sdk::storekit::StorekitProductType::Consumable);
  // The product is put together without billing, so the receipt is filled in here; its order id
  // comes back as the event's storeTransactionId.
  kit->Receipt = std::make_shared<sdk::storekit::StorekitReceipt>();
  kit->Receipt->orderId = orderId;
  kit->Receipt->receipt = "signed";
  return MakeShared<Product>(Assets::Get<ProductConfig>("Product_StarterBundle"), kit);
}

TEST_F(PurchaseAnalyticsTest, EachPurchaseIsFollowedFromItsFirstStartToItsGrantOrItsFailure) {
  Launch();
  ReachTheVillage();
  const auto store = Service::Get<Store>();
  // Calling the event runs its listeners as if the reward service had just granted the
  // transaction.
  const auto& granted = RewardService::OnRewardServiceConsumedTransactionSuccessfully;
  const auto euros = BoughtBundle("EUR", "GPA.euros");
  // The same product is started twice before it is consumed. The place given first is kept, so the
  // report says "first" and not "second".
  store->OnIAPPurchaseStarted(euros, "first");
  store->OnIAPPurchaseStarted(euros, "second");
  store->OnIAPConsumeSuccessful(euros);
  granted(euros, true);
  // Reported once: the record goes with its report.
  granted(euros, true);

  // XTS is the ISO code reserved for testing, and the event is expected to carry USD in its stead.
  const auto unknown = BoughtBundle("XTS", "GPA.unknown");
  store->OnIAPPurchaseStarted(unknown, "offer");
  store->OnIAPConsumeSuccessful(unknown);
  // The grant comes with an offer that wraps the product, and must still be matched to the
  // purchase started with the product itself.
  const auto offer = MakeShared<Offer>();
  offer->UpdateProduct(unknown);
  granted(offer, true);

  const auto failed = BoughtBundle("USD", "GPA.failed");
  store->OnIAPPurchaseStarted(failed, "store");
  // The failure ends the tracking, so the consumption and grant that follow for the same product
  // add no transaction.
  store->OnIAPConsumeFailed(failed, nullptr);
  store->OnIAPConsumeSuccessful(failed);
  granted(failed, true);

  const std::vector<Json> transactions = Arrived("Transaction", 2);
  // Two events have already arrived; the extra seconds give a wrongly sent third one time to show
  // itself.
  StepSeconds(2);
  ASSERT_EQ(Events("Transaction").size(), 2u);
  EXPECT_EQ(transactions[0]["event"]["storeTransactionId"].StringOr(), "GPA.euros");
  EXPECT_EQ(transactions[0]["event"]["isoCurrencyCode"].StringOr(), "EUR");
  EXPECT_EQ(transactions[1]["event"]["storeTransactionId"].StringOr(), "GPA.unknown");
  EXPECT_EQ(transactions[1]["event"]["isoCurrencyCode"].StringOr(), "USD");
  std::vector<std::string> places;
  for (const Json& action : Events("ItemAction")) {
    if (action["event"]["action"].StringOr() == "BuyWithIAP")
      places.push_back(action["event"]["customData"]["sub_category"].StringOr());
  }
  // The places come in the order of the grants; "second" and "store" must be missing.
  EXPECT_EQ(places, (std::vector<std::string>{"first", "offer"}));
}

}  // namespace
}  // namespace quillmoor
