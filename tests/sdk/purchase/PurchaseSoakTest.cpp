#include <set>

#include "engine/system/Random.h"
#include "sdk/purchase/PurchaseTest.h"
#include "support/Soak.h"

namespace sdk::storekit {
namespace {

namespace billing = local::billing;

/// The part of a game that the store must serve: it grants what the store reports as paid, keeps
/// the orders it granted as a save would, and consumes them afterwards.
class Grants : public RecordingListener {
 public:
  std::set<std::string> granted;
  std::vector<std::string> twice;
  std::vector<std::string> unpaid;

  void Grant(const StorekitProductPtr& product) {
    const StorekitReceipt& receipt = *product->Receipt;
    if (receipt.PurchaseStatus() != StorekitPurchaseStatus::Purchased)
      unpaid.push_back(receipt.orderId);
    if (!granted.insert(receipt.orderId).second) twice.push_back(receipt.orderId);
  }
  void OnPurchaseSuccess(const StorekitProductPtr& product) override { Grant(product); }
  void OnPendingPurchase(const StorekitProductPtr& product) override {
    // Reported again until consumed: granted once only.
    if (!granted.contains(product->Receipt->orderId)) Grant(product);
  }
};

class PurchaseSoakTest : public PurchaseTest {};

TEST_F(PurchaseSoakTest, SoakEveryPaidPurchaseIsReportedAndNoUnpaidOneAcrossKills) {
  engine::RandomStream random(24);
  auto grants = std::make_shared<Grants>();
  const auto boot = [&] {
    Start();
    MakeStore();
    store->RemoveListener(listener);
    store->AddListener(grants);
    Initialize();
  };
  boot();
  const std::vector<std::string> products = {kCoins, kBundle, kPiggy};
  const int purchases = SoakSize(40, 200);
  int kills = 0;
  for (int round = 0; round < purchases; ++round) {
    const std::string& id = products[random.Index(products.size())];
    const int roll = random.Range(0, 10);
    if (roll == 0) billing::PlanFailure(billing::Request::Purchase, billing::Failure::NetworkError);
    if (roll == 1) billing::PlanFailure(billing::Request::Consume, billing::Failure::Unknown);
    const billing::Answer answer = roll < 5   ? billing::Answer::Pay
                                   : roll < 7 ? billing::Answer::Cancel
                                   : roll < 8 ? billing::Answer::Decline
                                              : billing::Answer::PayLater;
    billing::SetAutoAnswer(answer);
    store->PurchaseProduct(id);
    // The game is killed at a random frame of the purchase: what is in flight is lost.
    const int frames = random.Range(0, 4);
    Step(frames);
    if (random.Range(0, 3) == 0) billing::Settle();
    if (random.Range(0, 4) == 0) {
      ++kills;
      boot();
      continue;
    }
    Play(0.1);
    for (const StorekitProductPtr& held : store->GetProcessedProducts()) {
      if (held->PurchaseStatus() == StorekitPurchaseStatus::Purchased &&
          grants->granted.contains(held->Receipt->orderId)) {
        store->ConsumeProduct(held, nullptr);
      }
    }
    Play(0.1);
  }
  billing::Settle();
  for (int pass = 0; pass < 3; ++pass) {
    boot();
    for (const StorekitProductPtr& held : store->GetProcessedProducts())
      store->ConsumeProduct(held, nullptr);
    Play(0.1);
  }

  // Most rolls pay, now or later: a run that granted few tested little.
  EXPECT_GT(grants->granted.size(), static_cast<std::size_t>(purchases / 4));
  EXPECT_TRUE(grants->twice.empty());
  EXPECT_TRUE(grants->unpaid.empty());
  EXPECT_TRUE(billing::Purchases().empty()) << billing::Purchases().size() << " still held";
  const std::vector<std::string> consumed = billing::Consumed();
  EXPECT_EQ(std::set<std::string>(consumed.begin(), consumed.end()), grants->granted);
  EXPECT_EQ(consumed.size(), grants->granted.size());
  SoakReport(
      "%d purchases, %d of them killed in flight; %zu paid, each granted once and "
      "consumed, none unpaid granted",
      purchases, kills, grants->granted.size());
}

}  // namespace
}  // namespace sdk::storekit
