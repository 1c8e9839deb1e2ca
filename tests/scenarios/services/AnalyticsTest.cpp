/*
 * Runs the game against the local server and checks what its collector has decoded of the
 * analytics sent. The launched scenarios step frames until the service or the awaited events are
 * there, then pick events by record and compare single fields. Some read what the game reports by
 * itself, others call the analytics service directly with unusual arguments. The last two look at
 * state instead: how many handlers a hand-made service adds to the store and reward signals, and
 * which place a location tracker names.
 */
#include "engine/system/Settings.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/events/config/EventData.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using GameAnalyticsTest = ScenarioTest;

TEST_F(GameAnalyticsTest, TheStartIsReportedWithTheWalletsBalances) {
  Launch();
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  // The record read next has no wait of its own, so it must have arrived by the time the fourth
  // AppInit has. The count has to be seen at exactly four; a fifth arriving in the same step would
  // keep the condition false until the time runs out.
  ASSERT_TRUE(StepUntil([&] { return collector.Events("AppInit").size() == 4; }, 30));

  const Json start = collector.Events("AppForegroundedAndInit").at(0)["event"];
  const Json& balances = start["balances"]["allBalances"];
  // The entries are read by position, so their order is under test too: coins must stand at index
  // 6 of the 18.
  ASSERT_EQ(balances.Size(), 18u);
  EXPECT_EQ(balances[6]["resource"]["resourceId"].AsString(), "coins");
  EXPECT_EQ(balances[6]["balance"].AsInt(), Service::Get<InventoryService>()->coins());
  EXPECT_EQ(balances[8]["balance"].AsInt(), 5);
  EXPECT_EQ(start["deviceId"]["type"].AsString(), "Marro");
  EXPECT_EQ(start["playerState"]["maxProgress"].AsInt(), 1);
}

TEST_F(GameAnalyticsTest, ThePlayersStateNamesTheLiveEventsOnOfferEarliestFirst) {
  Settings::Set("clock.start", "2026-12-30T10:00:00Z");  // While the shipped events run.
  Boot();
  EnterTheVillage();
  const auto analytics = Service::Get<ZuraService>();
  // A new player meets the events open to all levels.
  Player().WaitUntil("the events", [&] { return !analytics->GetActiveEvents().empty(); });
  const auto events = analytics->GetActiveEvents();
  // Neighbours are compared, and equal starts are allowed. With a single event the loop has
  // nothing to compare.
  for (std::size_t each = 1; each < events.size(); ++each) {
    EXPECT_LE(events[each - 1].start, events[each].start);
  }
  const auto state = analytics->GetPlayerState();
  EXPECT_EQ(state->eventId, events[0].id);
  // The id and the next level are joined by an underscore, so an event "x" at level 3 gives "x_3".
  EXPECT_EQ((*state->customStates)["event_level_id"],
            fmt::format("{}_{}", events[0].id, events[0].nextLevel));
  if (events.size() > 1) EXPECT_EQ(state->subEventId, events[1].id);
  // The state is asked for a second time here, and its round id must differ from that of the
  // first.
  EXPECT_NE(state->currentRoundUUID, analytics->GetPlayerState()->currentRoundUUID);
}

TEST_F(GameAnalyticsTest, TheCataloguesRecordsCarryTheirOddRulesToTheCollector) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Service::Get<ZuraService>() != nullptr; }, 30));
  const auto analytics = Service::Get<ZuraService>();
  const auto chest = MakeShared<MultiPrizeRewardData>();
  // Each prize must come out as an item delta of its own, in this order, so index 2 below carries
  // the 30 coins.
  for (const int coins : {10, 20, 30}) {
    const auto prize = MakeShared<CoinRewardData>();
    prize->quantity = coins;
    chest->prizeRewardDatas.push_back(prize);
  }
  analytics->SendRewardBonusEvent(chest, "chest_test", "", "ignored without a sub-category");
  // A sub-category left out and an empty one are told apart: this purchase is reported under
  // "lives", the next one keeps its empty text.
  analytics->SendCoinPurchaseEvent("lives", 5, 5, 900, std::nullopt, std::nullopt);
  analytics->SendCoinPurchaseEvent("eoc_speedup", 1, 1, 300, "", "");
  analytics->SendVastmarkMilestoneReachedAndRewardReceived(nullptr, 2, "set1", "a", "loc", true);
  // The 3 arrives as "attempt_3", while the progress of -1 leaves its key out of the custom data.
  analytics->SendOffMapEventCompleteProgressEvent("journey", 3, -1);

  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  // Hands back a copy of the first event of that record which the test accepts, or an empty
  // optional. Each result is therefore asserted before it is dereferenced.
  const auto find = [&](const char* kind, const std::function<bool(const Json&)>& which) {
    for (const Json& each : collector.Events(kind)) {
      if (which(each["event"])) return std::optional<Json>(each["event"]);
    }
    return std::optional<Json>();
  };
  const auto custom = [](const Json& event, const char* key) {
    return event["customData"].Get(key).StringOr("(none)");
  };
  // Only progress records are waited for. The item actions searched below were sent before the
  // last two of them and rely on having arrived by then.
  ASSERT_TRUE(StepUntil([&] { return collector.Events("GameProgress").size() >= 3; }, 10));

  const auto bonus = find(
      "ItemAction", [](const Json& e) { return e["reasonForBonus"].ToString() == "chest_test"; });
  ASSERT_TRUE(bonus);
  ASSERT_EQ((*bonus)["itemDeltas"].Size(), 3u);
  EXPECT_EQ((*bonus)["itemDeltas"][2]["credits"].AsInt(), 30);
  EXPECT_EQ((*bonus)["customData"].Size(), 0u) << "no sub-category, no custom data";

  const auto lives = find("ItemAction", [](const Json& e) {
    return e["itemDeltas"].Size() == 2 &&
           e["itemDeltas"][0]["resource"]["resourceId"].ToString() == "lives";
  });
  ASSERT_TRUE(lives);
  EXPECT_EQ(custom(*lives, "sub_category"), "lives");
  EXPECT_EQ((*lives)["itemDeltas"][1]["debits"].AsInt(), 900);
  const auto speedup = find("ItemAction", [](const Json& e) {
    return e["itemDeltas"].Size() == 2 &&
           e["itemDeltas"][0]["resource"]["resourceId"].ToString() == "eoc_speedup";
  });
  ASSERT_TRUE(speedup) << "the speed-up is reported, not dropped";
  EXPECT_EQ(custom(*speedup, "sub_category"), "");
  EXPECT_EQ((*speedup)["itemDeltas"][0]["resource"]["usage"].ToString(), "Immediate");

  const auto milestone = find(
      "GameProgress", [&](const Json& e) { return custom(e, "category") == "vastmark_estate"; });
  ASSERT_TRUE(milestone);
  // The leading blank belongs to the expected value.
  EXPECT_EQ(custom(*milestone, "progress_made"), " milestone_2");
  const auto journey =
      find("GameProgress", [&](const Json& e) { return e["taskId"].ToString() == "journey"; });
  ASSERT_TRUE(journey);
  EXPECT_EQ(custom(*journey, "sub_category"), "attempt_3");
  EXPECT_EQ(custom(*journey, "progress_made"), "(none)");
}

TEST_F(GameAnalyticsTest, DisposingStopsFollowingThePurchases) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Service::Get<ZuraService>() != nullptr; }, 30));
  const auto store = Service::Get<Store>();
  ASSERT_TRUE(store);
  const auto& consumed = RewardService::OnRewardServiceConsumedTransactionSuccessfully;
  // The running game may already have handlers on these signals, so their counts are taken as a
  // baseline before the second service exists. The order must match the one in the lambda below,
  // which subtracts index by index.
  const std::vector<int> others{
      store->OnIAPPurchaseStarted.Count(), store->OnIAPPurchaseFailed.Count(),
      store->OnIAPConsumeSuccessful.Count(), store->OnIAPConsumeFailed.Count(), consumed.Count()};
  const auto counts = [&] {
    const std::vector<int> now{
        store->OnIAPPurchaseStarted.Count(), store->OnIAPPurchaseFailed.Count(),
        store->OnIAPConsumeSuccessful.Count(), store->OnIAPConsumeFailed.Count(), consumed.Count()};
    std::vector<int> added;
    for (size_t i = 0; i < now.size(); ++i) added.push_back(now[i] - others[i]);
    return added;
  };
  const auto analytics =
      MakeShared<ZuraService>(nullptr, nullptr, nullptr, nullptr, nullptr, "", nullptr);
  // Five ones, one new handler for each signal: a count of 2 before must now be 3. Construction
  // alone subscribes, and after Dispose the differences must be back at zero.
  EXPECT_EQ(counts(), std::vector(5, 1));
  analytics->Dispose();
  EXPECT_EQ(counts(), std::vector(5, 0));
}

TEST(LocationTrackerTest, TheStoreLiesOnTopUntilAnotherPlaceReplacesIt) {
  LocationTracker tracker;
  tracker.PushLocationState(MakeShared<LocationTracker::StoreLocationState>());
  EXPECT_EQ(tracker.GetLocationZuraId(), "store");
  tracker.PopLocationState();
  EXPECT_EQ(tracker.GetLocationZuraId(), "loading");

  // This time the new place is set while the store lies on top. The pop then does not lead back to
  // "loading" as it did above, and the tracker has no id to give.
  tracker.PushLocationState(MakeShared<LocationTracker::StoreLocationState>());
  tracker.SetLocationState(MakeShared<LocationTracker::Match3LocationState>());
  tracker.PopLocationState();
  EXPECT_EQ(tracker.GetLocationZuraId(), std::nullopt);
}

}  // namespace
}  // namespace quillmoor
