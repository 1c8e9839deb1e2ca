/*
 * Drives the piggy bank through the running game: coins are put in through its service, while the
 * popup, the payment sheet and the badge are worked as a player would. A test starts the game,
 * reaches the village and marks levels as won before it touches the bank, since the bank is
 * inactive until then. What was bought is then checked in three places: the coin balance, the
 * bank's own total and the record on the memory card. Payments are answered on the sheet, and a
 * failure is planned before the tap that leads to it.
 */
#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/record/StoreSlot.h"
#include "game/startup/time/TimeService.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/store/StoreTest.h"

namespace quillmoor {
namespace {

class PiggyBankTest : public StoreTest {
 protected:
  /// The bank runs for players past level 8.
  static void WinLevels(int count) {
    // Levels count from 0, so WinLevels(7) writes levels 0 to 6 and WinLevels(8) adds level 7,
    // which is enough to open the bank. Calling it again writes the earlier levels once more with
    // the same values.
    for (int level = 0; level < count; ++level)
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 1, 0);
  }
  static Shared<PiggyBankService> Bank() { return Service::Get<PiggyBankService>(); }
  // Reads the record in the running game's memory, so it cannot show that anything was written to
  // disk.
  static const PiggyBankMemoryCardRecord& Saved() {
    return Service::Get<MemoryCard>()->slot()->store.piggyBankMemoryCardRecord;
  }
};

TEST_F(PiggyBankTest, WinsFillTheBankUpToItsCapAndBuyingItGrantsWhatItHolds) {
  Launch();
  ReachTheVillage();
  WinLevels(7);
  EXPECT_FALSE(Bank()->IsActive(true)) << "before level 8";
  WinLevels(8);
  ASSERT_TRUE(Bank()->IsActive(true));

  // 60 coins are under the 100 needed to buy, so the popup must offer the locked button in place
  // of the real one.
  Bank()->AddCoins(60, MessagedDifficultyCategory::Normal);
  EXPECT_EQ(Bank()->GetCoinsTotal(), 60);
  EXPECT_FALSE(Bank()->CanPurchase()) << "below 100";
  Bank()->DisplayPopup({});
  Player().WaitFor("PiggyBankPopupInner/BuyLocked");
  EXPECT_FALSE(apps::Onlooker::Sees("PiggyBankPopupInner/Buy"));
  Player().Tap("PiggyBankPopupInner/Close");
  Player().WaitUntilGone("PiggyBankPopup");

  // 60 and 230 make 290, still under the cap; the next 40 would make 330, and the total stays at
  // 300.
  Bank()->AddCoins(230, MessagedDifficultyCategory::Hard);
  Bank()->AddCoins(40, MessagedDifficultyCategory::Hard);
  EXPECT_EQ(Bank()->GetCoinsTotal(), 300) << "290 and 40 stop at the full stage";

  // Taken just before the purchase, so that the difference afterwards is the grant alone.
  const int coins = Coins();
  Bank()->DisplayPopup({});
  Player().Tap("PiggyBankPopupInner/Buy");
  Player().WaitFor("BillingPaymentSheet/Sheet");
  Player().Tap("Sheet/Pay");
  Player().WaitForText("The piggy bank's coins are yours!");
  Collect();
  Player().WaitUntilGone("PiggyBankPopup");
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_EQ(Bank()->GetCoinsTotal(), 0);
  EXPECT_EQ(Saved().purchasedCoins, 300);
  EXPECT_TRUE(Saved().waitingToStart) << "the cooldown began";
  EXPECT_FALSE(Bank()->IsActive(true));
  EXPECT_EQ(local::billing::Consumed().size(), 1u);

  Service::Get<MemoryCard>()->user->SetAge(12);
  EXPECT_FALSE(Bank()->IsActive(true)) << "never for a child";
}

TEST_F(PiggyBankTest, TheCoinsABankGrantsAreOnDiskBeforeTheStoreIsAsked) {
  Launch();
  ReachTheVillage();
  WinLevels(8);
  Bank()->AddCoins(150, MessagedDifficultyCategory::None);
  Bank()->DisplayPopup({});
  Player().Tap("PiggyBankPopupInner/Buy");
  Player().WaitFor("BillingPaymentSheet/Sheet");
  // A second card, loaded while the payment sheet is still open, sees what has been saved so far.
  // Saved() would read the running game's card and pass even if nothing had been written.
  const auto saved = MakeShared<MemoryCard>(MakeShared<TimeService>());
  saved->Initialize("");
  EXPECT_EQ(saved->slot()->store.piggyBankMemoryCardRecord.purchasedCoins, 150);
  Player().Tap("Sheet/Cancel");
  Player().WaitForText("Purchase not completed");
  EXPECT_EQ(Bank()->GetCoinsTotal(), 150) << "the bank keeps its coins";
}

TEST_F(PiggyBankTest, APaidBankThatCannotBeGrantedSaysSoAndShowsNoCoins) {
  Launch();
  ReachTheVillage();
  WinLevels(8);
  Bank()->AddCoins(120, MessagedDifficultyCategory::None);
  const int coins = Coins();
  // The payment goes through and the consumption after it fails, which leaves a purchase that is
  // paid but not granted.
  local::billing::PlanFailure(local::billing::Request::Consume,
                              local::billing::Failure::NetworkError);
  Bank()->DisplayPopup({});
  Player().Tap("PiggyBankPopupInner/Buy");
  Player().WaitFor("BillingPaymentSheet/Sheet");
  Player().Tap("Sheet/Pay");
  Player().WaitForText("Your last purchase is still on its way");
  EXPECT_FALSE(apps::Onlooker::Sees("The piggy bank's coins are yours!"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Bank()->GetCoinsTotal(), 120);
  EXPECT_TRUE(Service::Get<Store>()->HasPurchasesNotConsumed()) << "granted later";
}

TEST_F(PiggyBankTest, AWonLevelPastLevelEightShowsTheCoinsFlyingIntoThePig) {
  Launch();
  ReachTheVillage();
  WinLevels(9);
  apps::LevelDriver level(Game());
  level.Start("10");
  // Read once the level has started and before it is played, so coins from the win count as coming
  // after it.
  const int before = Bank()->GetCoinsTotal();
  AutoPlayerConfig autoPlayer;
  autoPlayer.keepsWinPopup = true;
  EXPECT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  Player().WaitFor("PiggyBankMatch3CoinsCollectPopup");
  Player().WaitUntilGone("PiggyBankMatch3CoinsCollectPopup");
  // A win that adds nothing to the bank is accepted too; the popup's starting total is what must
  // match exactly.
  EXPECT_GE(Bank()->GetCoinsTotal(), before);
  EXPECT_EQ(Bank()->GetLastDisplayedCoinTotal(), before) << "the popup counts from there";
}

// From level 8 on the pig's badge stands beside the village from the start, and opens the bank.
TEST_F(PiggyBankTest, FromLevelEightThePigsBadgeStandsBesideTheVillageAndOpensTheBank) {
  PlayAnEarlierStart([this] {
    ReachTheVillage();
    WinLevels(8);
    const auto card = Service::Get<MemoryCard>();
    card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");  // Past the story's start.
    // The progress was set directly on the card, so it is saved here for the next start to find.
    card->SaveGame(false);
  });
  Launch();
  ReturnToTheVillage();
  // Each pass deals with one popup, by its Claim button if it can be tapped and by the back button
  // otherwise. It then steps a second and returns false, so the next pass looks afresh; the wait
  // ends when no popup is current.
  Player().WaitUntil("the start-up's popups put away", [this] {
    if (!WindowManager::Instance()->currentPopup) return true;
    if (apps::Onlooker::TapPoint("Claim")) {
      Player().Tap("Claim");
    } else {
      Game().PressBack();
    }
    Game().StepSeconds(1);
    return false;
  });
  Player().Tap("PiggyBankBadge(Clone)");
  Player().WaitFor("PiggyBankPopupInner/Close");
  EXPECT_TRUE(Bank()->IsActive(true));
}

}  // namespace
}  // namespace quillmoor
