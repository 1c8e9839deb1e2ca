#include "apps/shared/Onlooker.h"
#include "engine/system/Random.h"
#include "game/economy/rewards/RewardService.h"
#include "scenarios/store/StoreTest.h"
#include "support/Soak.h"

#include <algorithm>

namespace quillmoor {
namespace {

namespace billing = local::billing;

/// What one start of the game does: one purchase, answered and failing as planned, and killed
/// that many frames after its tap, or left to finish.
struct Attempt {
  billing::Answer answer = billing::Answer::Pay;
  std::optional<billing::Request> failing;
  std::optional<int> killAfterFrames;
  bool settle = false;  ///< The bank pays an earlier "pay later" first.
};

class PurchaseKillTest : public StoreTest {
 protected:
  /// The chest of coins is on the first page for payers and for those who never paid.
  static constexpr char kPrice[] = "$9.99";
  static constexpr int kCoins = 7500;

  static Attempt Plan(RandomStream& random) {
    Attempt attempt;
    const int roll = random.Range(0, 10);
    attempt.answer = roll < 6   ? billing::Answer::Pay
                     : roll < 7 ? billing::Answer::Cancel
                     : roll < 8 ? billing::Answer::Decline
                                : billing::Answer::PayLater;
    if (random.Range(0, 6) == 0) attempt.failing = billing::Request::Consume;
    if (random.Range(0, 8) == 0) attempt.failing = billing::Request::Purchase;
    if (random.Range(0, 3) != 0) attempt.killAfterFrames = random.Range(0, 90);
    attempt.settle = random.Range(0, 4) == 0;
    return attempt;
  }

  /// Answers whatever the market shows until it is at rest: earlier purchases being granted,
  /// refusals and failures.
  void SettleTheMarket() {
    for (int seen = 0; seen < 20; ++seen) {
      if (!Game().StepUntil(
              [] {
                return apps::Onlooker::Sees("Tap to collect") ||
                       apps::Onlooker::Sees("ConfirmationPopup/Panel");
              },
              4))
        return;
      if (apps::Onlooker::Sees("Tap to collect")) {
        Collect();
      } else {
        Player().Tap("ConfirmationPopup/Panel/Buttons/Accept");
        Player().WaitUntilGone("ConfirmationPopup");
      }
    }
  }

  void Run(const Attempt& attempt, bool first) {
    if (first) {
      ReachTheVillage();
    } else {
      ReturnToTheVillage();
    }
    if (attempt.settle) billing::Settle();
    OpenTheStore();
    SettleTheMarket();
    billing::SetAutoAnswer(attempt.answer);
    if (attempt.failing) billing::PlanFailure(*attempt.failing, billing::Failure::NetworkError);
    Player().Tap(kPrice);
    if (attempt.killAfterFrames) {
      Game().Step(*attempt.killAfterFrames);
      std::fflush(nullptr);
      std::_Exit(HasFailure() ? 1 : 0);  // Nothing is shut down or saved.
    }
    SettleTheMarket();
  }
};

/// The moments between the store's consumption of a purchase and the save of its goods, by what
/// the game has just heard when it is ended there.
enum class EndedWhen {
  TheStoreConsumedIt,   ///< Its coins are not given yet.
  ItsCoinsWereGiven,    ///< Not yet saved.
  ItsGrantWasReported,  ///< Saved, as the purchase's own grant ends.
};

void EndTheGameWhen(EndedWhen when) {
  const auto end = [] {
    std::fflush(nullptr);
    std::_Exit(0);  // Nothing is shut down or saved.
  };
  if (when == EndedWhen::TheStoreConsumedIt) {
    Service::Get<Store>()->OnIAPConsumeSuccessful.AddOwnerless([end](Shared<Product>) { end(); });
    return;
  }
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.AddOwnerless(
      [end, when](Shared<ITransaction> transaction, bool) {
        if (transaction.Is<Product>() == (when == EndedWhen::ItsGrantWasReported)) end();
      });
}

TEST_F(PurchaseKillTest, APurchaseEndedBetweenItsConsumptionAndItsSavedCoinsIsGrantedOnce) {
  constexpr EndedWhen kMoments[] = {EndedWhen::TheStoreConsumedIt, EndedWhen::ItsCoinsWereGiven,
                                    EndedWhen::ItsGrantWasReported};
  int bought = 0;
  for (const EndedWhen when : kMoments) {
    PlayAnEarlierStart([&, first = bought == 0] {
      if (first) {
        ReachTheVillage();
      } else {
        ReturnToTheVillage();
      }
      Player().WaitUntil("the coins of every purchase before",
                         [&] { return Coins() == 1050 + kCoins * bought; });
      OpenTheStore();
      SettleTheMarket();
      billing::SetAutoAnswer(billing::Answer::Pay);
      EndTheGameWhen(when);
      Player().Tap(kPrice);
      Game().StepUntil([] { return false; }, 30);
      ADD_FAILURE() << "the purchase was never consumed and granted";
    });
    if (HasFailure()) return;
    ++bought;
    EXPECT_EQ(billing::Consumed().size(), static_cast<std::size_t>(bought));
  }
  Launch();
  ReturnToTheVillage();
  Player().WaitUntil("the coins of every purchase",
                     [&] { return Coins() >= 1050 + kCoins * bought; });
  Game().Step(60);
  EXPECT_EQ(Coins(), 1050 + kCoins * bought) << "each purchase granted once";
  EXPECT_TRUE(Records().ordersBeingGranted.empty());
  EXPECT_FALSE(Service::Get<Store>()->HasPurchasesNotConsumed());
}

/// The long form runs one save for each seed, side by side; the short one the first seed only.
class PurchaseKillSoak : public PurchaseKillTest, public testing::WithParamInterface<int> {};

TEST_P(PurchaseKillSoak, SoakPurchasesKilledAtRandomMomentsAreGrantedOnceAndOnlyWhenPaid) {
  if (GetParam() != 5 && !Soaking()) GTEST_SKIP() << "in the long form only";
  RandomStream random(GetParam());
  const int purchases = SoakSize(6, 200);
  int kills = 0;
  for (int start = 0; start < purchases; ++start) {
    const Attempt attempt = Plan(random);
    PlayAnEarlierStart([&, first = start == 0] { Run(attempt, first); });
    if (HasFailure()) return;
    kills += attempt.killAfterFrames ? 1 : 0;
  }
  // The last start pays what was left to pay later, and is granted all that is owed.
  PlayAnEarlierStart([&] {
    ReturnToTheVillage();
    billing::Settle();
    billing::SetAutoAnswer(std::nullopt);
  });
  Launch();
  ReturnToTheVillage();
  OpenTheStore();
  SettleTheMarket();

  const std::vector<std::string> consumed = billing::Consumed();
  // The phone gives every purchase its own order id, whatever the game's seed at each start.
  std::vector<std::string> distinct = consumed;
  std::ranges::sort(distinct);
  EXPECT_EQ(std::ranges::unique(distinct).begin(), distinct.end()) << "an order id came twice";
  for (const billing::Purchase& held : Held())
    EXPECT_FALSE(held.paid) << held.orderId << " was paid and never granted";
  // The welcome chest's coins, and the chest of coins once for each purchase consumed.
  EXPECT_EQ(Coins(), 1050 + kCoins * static_cast<int>(consumed.size()));
  EXPECT_LE(Records().totalCountOfPurchases, static_cast<int>(consumed.size()));
  if (Records().lastTransactionRecord) {
    const std::string& order = Records().lastTransactionRecord->orderID;
    EXPECT_TRUE(std::ranges::find(consumed, order) != consumed.end()) << order;
  }
  EXPECT_GT(consumed.size(), 0u) << "a run that granted nothing tested little";
  SoakReport(
      "%d purchases, %d of their starts killed; %zu paid, each granted once (%d coins), "
      "none left paid and ungranted",
      purchases, kills, consumed.size(), Coins());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PurchaseKillSoak, testing::Values(5, 6, 7, 8, 9, 10), SeedName);

}  // namespace
}  // namespace quillmoor
