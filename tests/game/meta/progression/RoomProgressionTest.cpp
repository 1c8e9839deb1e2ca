/*
 * Drives star spending through a room's progress meter and checks the star count, the prize index,
 * the payout and the saved record that result. TestRoom supplies the thresholds and the total,
 * RoomProgressionManager loads them, and ProgressSpendOperation advances the manager while the
 * engine is stepped. Managers and rewards share the fixture's memory card, so a second manager for
 * the same room carries on where the first one stopped.
 */
#include "engine/assets/Assets.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/progression/RoomProgressionManagerStates.h"
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/record/MetaGameStateSlot.h"

namespace quillmoor {
namespace {

/// A room whose prizes fall due at the given numbers of stars spent.
class TestRoom : public Object, public IProgressDataProvider {
 public:
  // Thresholds count from the start of the room, not from the previous prize. Without withPrizes
  // the rewards stay empty, which lets a spend finish on its own; a real reward holds it up until
  // a popup is closed.
  TestRoom(std::vector<int> thresholds, int total, bool withPrizes = false) : total(total) {
    track = MakeShared<RoomRewardProgressionData>();
    for (const int threshold : thresholds) {
      const auto reward = MakeShared<RoomReward>();
      reward->NumberOfStarsSpentToUnlockReward = threshold;
      if (withPrizes) reward->RewardToGrant = Assets::Get<RewardData>("Reward_Coins");
      track->roomRewardDatas.push_back(reward);
    }
  }

  const std::string& uid() const override { return _uid; }
  std::string GetDisplayName() const override { return "Test room"; }
  Shared<RoomRewardProgressionData> GetProgressionData() const override { return track; }
  int GetTotalNumberOfStars() const override { return total; }
  ChapterType GetSourceMetaType() const override { return ChapterType::StoryRoom; }

  Shared<RoomRewardProgressionData> track;
  int total = 0;
  // Key of the room's record in the save. All TestRooms share it, so two of them on one card would
  // share their progress as well.
  std::string _uid = "TestRoom";
};

class RoomProgressionTest : public SaveTest {
 protected:
  RoomProgressionTest() {
    Service::Set<GameConfigService>(MakeShared<GameConfigService>());
    // The card is loaded and kept within this call because both services below are constructed
    // from it.
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<RewardService>(_rewards = MakeShared<RewardService>(_card));
    Service::Set<InventoryService>(_inventory = MakeShared<InventoryService>(_card, nullptr));
    Step();
  }
  // Services are global, so they are cleared here to keep one test's card and inventory from
  // reaching the next.
  ~RoomProgressionTest() override { Service::ResetAll(); }

  // Builds a fresh manager on each call; what carries over between two calls is the progress on
  // the card.
  Shared<RoomProgressionManager> Track(Shared<TestRoom> room) {
    const auto manager = MakeShared<RoomProgressionManager>(_card, _rewards);
    manager->LoadProgressDataProvider(room);
    return manager;
  }

  /// One spend, stepped until it has been shown.
  ProgressSpendResult Spend(const Shared<RoomProgressionManager>& manager, int stars) {
    const auto spend =
        ProgressSpendOperation::Start(nullptr, _card, _rewards, manager, stars, nullptr);
    EXPECT_TRUE(StepUntil([&] { return spend->IsCompleted(); }));
    // A spend that timed out has already been reported by the expectation above. The default
    // result lets the caller's checks run on instead of reading a value that is not there.
    return spend->GetResult().value_or(ProgressSpendResult{});
  }

  Shared<MemoryCard> _card;
  Shared<RewardService> _rewards;
  Shared<InventoryService> _inventory;
};

TEST_F(RoomProgressionTest, ASpendGrantsAtMostOnePrizeEvenAcrossTwoThresholds) {
  const auto manager = Track(MakeShared<TestRoom>(std::vector{4, 9, 14}, 18));
  struct Case {
    // One manager goes through all the cases in order, so spent and nextPrize are running values:
    // 4, then 4 + 12 = 16, then 17 and 18. Reordering the cases changes what they expect.
    int stars, spent, nextPrize;
  };
  // Exactly to the first threshold; then past both others at once, which gives only the second;
  // the third comes with the next spend, however small.
  for (const auto [stars, spent, nextPrize] :
       {Case{4, 4, 1}, Case{12, 16, 2}, Case{1, 17, 3}, Case{1, 18, 3}}) {
    const auto result = Spend(manager, stars);
    EXPECT_EQ(manager->GetSpentStars(), spent);
    EXPECT_EQ(manager->GetNextPrizeIndex(), nextPrize) << "after spending " << spent;
    EXPECT_FLOAT_EQ(result.finalProgression, float(spent) / 18);
  }
  // The index has reached 3, the number of prizes, so there is no next prize to return; spending
  // beyond the last threshold must cope with that.
  EXPECT_EQ(manager->GetNextRoomPrize(), nullptr);
  EXPECT_TRUE(manager->stateMachine()->GetState().Is<IdleRoomProgressionManagerState>());
}

TEST_F(RoomProgressionTest, NothingSpentFinishesAtOnceAndAnEmptyRoomIsNoDivision) {
  // The total of 0 would make the progression 0 / 0; the expected answer is 0, not a NaN.
  const auto manager = Track(MakeShared<TestRoom>(std::vector{5}, 0));
  const auto spend = ProgressSpendOperation::Start(nullptr, _card, _rewards, manager, 0, nullptr);
  // No step is taken, so the operation has to complete inside Start. The assertion also guards the
  // result that is dereferenced next.
  ASSERT_TRUE(spend->IsCompleted());
  EXPECT_EQ(spend->GetResult()->startingProgression, 0);
  EXPECT_EQ(spend->GetResult()->finalProgression, 0);

  // Without a manager there is no meter to fill, and even a spend of 3 stars completes at once.
  const auto alone = ProgressSpendOperation::Start(nullptr, _card, _rewards, nullptr, 3, nullptr);
  EXPECT_TRUE(alone->IsCompleted());
  // A manager that has loaded no room must still answer: 0 progress, and StoryRoom as its source.
  EXPECT_EQ(RoomProgressionManager().GetMetaRoomProgressionPercentage(), 0);
  EXPECT_EQ(RoomProgressionManager().sourceMetaType(), ChapterType::StoryRoom);
}

TEST_F(RoomProgressionTest, AGrantedPrizeIsConsumedAndThePopupIsAwaited) {
  const auto manager = Track(MakeShared<TestRoom>(std::vector{2}, 6, true));
  // The payout is checked as a difference, so the test does not depend on the coins a new save
  // starts with.
  const int coins = _inventory->coins();
  const auto spend = ProgressSpendOperation::Start(nullptr, _card, _rewards, manager, 2, nullptr);
  // Waits for the grant alone. The status changes and the coins arrive while the spend itself is
  // still running.
  StepUntil([&] { return manager->rewardStatus != RewardStatus::NotProcessed; });
  EXPECT_EQ(manager->rewardStatus, RewardStatus::ProcessedAndSucceeded);
  EXPECT_EQ(_inventory->coins(), coins + 100);
  // A few more steps give the operation the chance to complete too early, which the next check
  // would catch.
  Step(3);
  EXPECT_FALSE(spend->IsCompleted());  // The prize's popup is still to close.
  EXPECT_TRUE(manager->stateMachine()->GetState().Is<GrantRewardRoomProgressionManagerState>());
}

TEST_F(RoomProgressionTest, TheRecordIsTheSavesAndFollowsAChangedTotal) {
  const auto room = MakeShared<TestRoom>(std::vector{4, 9}, 18);
  // 5 stars pass the threshold at 4 but not the one at 9, so the next prize index becomes 1.
  Spend(Track(room), 5);
  room->total = 20;  // A content update.
  // The new manager takes the total from the room, now 20, but the 5 spent stars and the prize
  // index from the card.
  const auto reloaded = Track(room);
  EXPECT_EQ(reloaded->GetTotalStars(), 20);
  EXPECT_EQ(reloaded->GetSpentStars(), 5);
  EXPECT_EQ(reloaded->GetNextPrizeIndex(), 1);
  // Reading from a reloaded card shows that the values went through the stored save and not just
  // the objects in memory.
  const auto card = SaveAndReload(_card);
  const auto stored = card->metaGame->GetMetaRoomProgressData("TestRoom");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->totalNumberOfStarsPreviouslySpentInRoom, 5);
  EXPECT_EQ(stored->nextPrizeIndexToReceiveInRoom, 1);
}

}  // namespace
}  // namespace quillmoor
