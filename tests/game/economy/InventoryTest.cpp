/*
 * Checks what the player owns: lives, coins, stars, boosts and event currencies, and how rewards
 * and payments change them. Rewards run through the reward service, which works on the same memory
 * card as the inventory. A restart is imitated by quitting, moving the clock and rebuilding the
 * services from the save, so many expectations also prove that a value was stored. Time passes
 * only when a test moves the clock.
 */
#include "engine/reflect/Enum.h"
#include "engine/text/Format.h"
#include "game/config/extenders/StackedExtenderOffer.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/lives/LivesManager.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CoinPayments.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/progress/PlanetProgression.h"

namespace quillmoor {
namespace {

class InventoryTest : public SaveTest {
 protected:
  // The clock is set here and not in Start, because a restart has to keep the time that the test
  // has reached.
  InventoryTest() {
    WallClock::Set(DateTime(2027, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    Start();
  }

  /// Starts from whatever is in the save file.
  void Start() {
    // Dropping the old services first makes sure nothing survives in memory. The reward service
    // and the inventory are then built on the newly loaded card and so share its state.
    Service::ResetAll();
    Service::Set<TimeService>(MakeShared<TimeService>());
    Service::Set<GameConfigService>(MakeShared<GameConfigService>());
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<RewardService>(MakeShared<RewardService>(_card));
    Service::Set<InventoryService>(_inventory = MakeShared<InventoryService>(_card, nullptr));
    Step();
  }

  // The inventory hears of the quit before the clock moves, so the whole gap counts as time with
  // the game closed. A negative number sets the clock back.
  void RestartAfter(double seconds) {
    _inventory->OnApplicationQuit();
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    Start();
  }

  // The whole stretch arrives in a single Update, unlike a restart, where the next start has to
  // work it out.
  void PlayFor(double seconds) {
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    _inventory->Update();
  }

  static bool Grant(Shared<ITransaction> transaction) {
    // The grant is a task that may need several steps, so the loop runs until it is done. The
    // result tells whether the reward was granted.
    const Task<bool> grant = Service::Get<RewardService>()->ConsumeReward(transaction);
    StepUntil([&] { return grant.IsDone(); });
    return grant.Result();
  }

  static Shared<RewardData> Reward(std::string_view name) { return Assets::Get<RewardData>(name); }
  // The quantity replaces the reward's own amount without touching the shared asset: a plain coin
  // reward still reads "x 100" after far larger ones were granted.
  static Shared<RewardData> Reward(std::string_view name, const std::string& quantity) {
    return Reward(name)->Deserialize({{"customQuantity", quantity}});
  }

  Shared<MemoryCard> _card;
  Shared<InventoryService> _inventory;
};

TEST_F(InventoryTest, LivesComeBackWhileTheGameIsClosed) {
  EXPECT_EQ(_inventory->currentLives(), 5);
  for (int i = 0; i < 4; ++i) _inventory->ConsumeLife();
  EXPECT_EQ(_inventory->GetSecondsToNextLifeAsString(), "25:00");
  // A life takes 1500 seconds. One life is left, so after 1300 seconds the next is 200 away and
  // three more follow. The 4000 seconds while closed make 5300 in all, which is three lives and
  // 800 seconds towards the next, leaving 700.
  PlayFor(1300);
  EXPECT_NEAR(_inventory->GetSecondsUntilFullLives(), 200 + 3 * 1500, 1);
  RestartAfter(4000);
  EXPECT_EQ(_inventory->currentLives(), 4);
  EXPECT_NEAR(_inventory->GetNumberOfSecondsForNextLife(), 700, 1);
}

TEST_F(InventoryTest, SettingTheClockBackTakesNoLifeAndAddsNoUnlimitedTime) {
  _inventory->ConsumeLife();
  _inventory->GainUnlimitedLives(3600);
  // Ten minutes of play use 600 of the 3600 unlimited seconds. Setting the clock back, both while
  // playing and while closed, must neither refund that time nor take a life, so 3000 remain.
  PlayFor(600);
  PlayFor(-9000);
  RestartAfter(-9000);
  EXPECT_EQ(_inventory->currentLives(), 4);
  EXPECT_NEAR(_inventory->GetNumberOfSecondsLeftOfUnlimitedLives(), 3000, 1);
  // While lives are unlimited, using one costs nothing.
  _inventory->ConsumeLife();
  EXPECT_EQ(_inventory->currentLives(), 4);
  RestartAfter(3001);
  EXPECT_FALSE(_inventory->HasUnlimitedLives());
}

TEST_F(InventoryTest, OnlyRewardsTakeLivesOverTheMaximum) {
  _inventory->ConsumeLife();
  // An ordinary gain stops at the maximum: 4 + 3 gives 5. The life reward goes past it to 6, and a
  // later gain or a long wait neither adds to the 6 nor cuts it back to 5.
  _inventory->GainLives(3);
  EXPECT_EQ(_inventory->currentLives(), 5);
  EXPECT_TRUE(Grant(Reward("Reward_Life")));
  _inventory->GainLives(3);
  RestartAfter(9000);
  EXPECT_EQ(_inventory->currentLives(), 6);
}

TEST_F(InventoryTest, TheLivesClockShowsHoursOnlyWhenThereAreAny) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {599, "09:59"}, {3599, "59:59"}, {3661, "01:01:01"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(LivesManager::GetSecondsAsString(seconds), text);
}

TEST_F(InventoryTest, BalancesNeitherWrapNorGoBelowZero) {
  EXPECT_TRUE(Grant(Reward("Reward_Coins")));
  // The coin reward gave 100, so a price of 101 is refused and nothing is taken. Negative amounts
  // are refused too, so a reward cannot serve as a hidden charge.
  EXPECT_FALSE(Grant(MakeShared<PayWithCoinsTransactionData>(101)));
  for (const char* name : {"Reward_Coins", "Reward_Star", "Reward_Rainbow"})
    EXPECT_FALSE(Grant(Reward(name, "-5"))) << name;
  EXPECT_TRUE(Grant(Reward("Reward_CoinDebit")));
  EXPECT_EQ(_inventory->coins(), 0);

  // Two grants of 2,000,000,000 exceed what an int can hold, and the balance stops at the largest
  // int instead of wrapping to a negative number. The restart shows that this capped value is also
  // what gets saved.
  for (int i = 0; i < 2; ++i) {
    Grant(Reward("Reward_Coins", "2000000000"));
    Grant(Reward("Reward_Rainbow", "2000000000"));
  }
  Start();
  EXPECT_EQ(_inventory->coins(), std::numeric_limits<int>::max());
  EXPECT_EQ(_inventory->GetBoostQuantityByZuraResourceId("rainbow"),
            std::numeric_limits<int>::max());
  EXPECT_EQ(Reward("Reward_Coins")->GetFormattedQuantityString(), "x 100");
  // As the counters and the checkout write them.
  EXPECT_EQ(Reward("Reward_Coins", "16000")->GetFormattedQuantityString(), "x 16,000");
  EXPECT_EQ(Reward("Reward_Coins", "1200")->GetAdvancedTextQuantityString(),
            "<sprite=Icon_Coin> x 1,200");
  EXPECT_THROW(Reward("Reward_Coins", "abc"), FormatError);
}

TEST_F(InventoryTest, EventCurrenciesMustBeLoadedFirst) {
  // An amount added before the currency is loaded is lost, and -1 marks the currency as not
  // loaded. After loading, 4 is added to 0 and not to the earlier 9.
  _inventory->AddEventCurrencyQuantity("leaves", 9);
  EXPECT_EQ(_inventory->GetEventCurrencyQuantity("leaves"), -1);
  _inventory->LoadEventCurrency("leaves");
  _inventory->AddEventCurrencyQuantity("leaves", 4);
  RestartAfter(1);
  _inventory->LoadEventCurrency("leaves");
  EXPECT_EQ(_inventory->GetEventCurrencyQuantity("leaves"), 4);
  _inventory->RemoveEventCurrency("leaves");
  _inventory->LoadEventCurrency("leaves");
  EXPECT_EQ(_inventory->GetEventCurrencyQuantity("leaves"), 0);
}

TEST_F(InventoryTest, AChestKeepsWhatCameBeforeAFailedPrize) {
  const auto chest = MakeShared<MultiPrizeRewardData>();
  // Prizes are granted in order. The star is given and saved, the debit fails because there are no
  // coins, and the coin prize after it is never reached. Nothing already granted is taken back.
  chest->prizeRewardDatas = {Reward("Reward_Star"), Reward("Reward_CoinDebit"),
                             Reward("Reward_Coins")};
  EXPECT_FALSE(Grant(chest));
  Start();
  EXPECT_EQ(_inventory->stars(), 1);
  EXPECT_EQ(_inventory->coins(), 0);
}

TEST_F(InventoryTest, EveryTypeButThreeCanBeGranted) {
  std::vector<int> without;
  for (const TransactionType type : EnumValues<TransactionType>()) {
    if (!RewardProcessor::Find(type)) without.push_back(int(type));
  }
  // A new transaction type without a processor makes this list longer and fails the test.
  EXPECT_EQ(without, (std::vector{0, 27, 28}));
}

TEST_F(InventoryTest, MovesForALevelThatIsGoneCostNothing) {
  _inventory->AddCoins(900);
  const auto purchase = MakeShared<ExtenderOfferTransactionData>();
  purchase->stackedExtenderOffer = MakeShared<StackedExtenderOffer>();
  // The player can afford the price exactly, so the refusal comes from the absence of a level and
  // not from the balance.
  purchase->stackedExtenderOffer->offerAmount = 900;
  EXPECT_FALSE(Grant(purchase));
  EXPECT_EQ(_inventory->coins(), 900);
}

TEST_F(InventoryTest, AnUnlimitedBoostStandsStillUntilTheWinThatUnlocksIt) {
  const auto rainbow = _inventory->FindBoostConfig("Rainbow");
  _inventory->AddUnlimitedBoost("Rainbow", 3600);
  // Until the boost is unlocked its time does not run, neither while the game is closed nor in
  // play.
  RestartAfter(9000);
  PlayFor(500);
  EXPECT_EQ(_inventory->GetUnlimitedBoostTime("Rainbow"), 3600);

  _card->planetProgression->AddProgression("Primary", "levelNodes");
  // Completes the levels numbered below the unlock index, which is what lets the award step unlock
  // the boost. From then on the time runs: 600 seconds closed leave 3000 of 3600.
  for (int level = 0; level < rainbow->unlockLevelIndex; ++level)
    _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  _inventory->AwardPrizesBackEnd();
  Step(2);
  EXPECT_EQ(_inventory->boostConfig, rainbow);
  RestartAfter(600);
  EXPECT_EQ(_inventory->GetBoostQuantity("Rainbow")->boostCount, rainbow->quantity);
  EXPECT_NEAR(_inventory->GetUnlimitedBoostTime("Rainbow"), 3000, 2);
}

}  // namespace
}  // namespace quillmoor
