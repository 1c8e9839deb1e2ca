/*
 * Plays the store from the player's side, from opening it to collecting the goods, and compares
 * the balance with the game's purchase records and with what billing holds or has consumed. A
 * purchase is paid, then consumed, then granted; the tests stop it at different points with
 * cancelled, postponed or forged payments and with planned failures. Tests that span a restart
 * play their first part in an earlier start and then launch again on what it left behind. The
 * catalogue tests change the backend's list of items instead, to see how the store copes when
 * items are missing.
 */
#include "scenarios/store/StoreTest.h"

#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/server/Server.h"
#include "platform/device/Device.h"

namespace quillmoor {
namespace {

using local::billing::Failure;
using local::billing::Request;

TEST_F(StoreTest, ACoinPackBoughtFromTheCoinCounterArrivesOnceAndCanBeBoughtAgain) {
  Launch();
  ReachTheVillage();
  OpenTheStore();
  // The balance already holds what the player was given on the way to the village, so grants are
  // measured from here.
  const int before = Coins();
  Buy("$1.99");
  Player().WaitForText("Thank you for your purchase!");
  Collect();
  EXPECT_EQ(Coins(), before + 1200);
  EXPECT_TRUE(Held().empty()) << "consumed";
  ASSERT_EQ(local::billing::Consumed().size(), 1u);
  ASSERT_TRUE(Records().lastTransactionRecord);
  EXPECT_EQ(Records().lastTransactionRecord->externalStoreUID, "com.orvane.quillmoor.coinpack1");
  // The price is kept in hundredths: $1.99 is 199.
  EXPECT_EQ(Records().lastTransactionRecord->priceInCentesimalUnitsWithinRegion, 199);
  EXPECT_EQ(Records().lastTransactionRecord->orderID, local::billing::Consumed()[0]);
  EXPECT_EQ(Records().totalCountOfPurchases, 1);
  EXPECT_FALSE(Service::Get<Store>()->HasPurchasesNotConsumed());

  // The first page has to be back before its price can be tapped again.
  Player().WaitForText("More deals");
  Buy("$1.99");
  Collect();
  // Two packs of 1200. The second can be bought because the first was consumed and is no longer
  // held.
  EXPECT_EQ(Coins(), before + 2400);
  EXPECT_EQ(Records().totalCountOfPurchases, 2);
}

TEST_F(StoreTest, ABarUnderTheRowOfEveryDealShowsThatItScrollsAndTheFirstPageHasNone) {
  Launch();
  ReachTheVillage();
  OpenTheStore();
  Game().StepSeconds(1);
  EXPECT_FALSE(apps::Onlooker::Sees("NivoraStorePopup/Scrollbar"));
  Player().Tap("More deals");
  Player().WaitUntil("a bar under every deal",
                     [] { return apps::Onlooker::Sees("NivoraStorePopup/Scrollbar/Handle"); });
  Game().StepSeconds(2);  // the row scrolls in from its right end
  // Gives the on-screen rectangle of the first object found by that name; at(0) throws if there is
  // none, so the bar must already be in view.
  const auto place = [](std::string_view name) {
    return engine::RectOf(apps::Onlooker::Find(name).at(0)->transform)->ScreenRect();
  };
  const Rect bar = place("NivoraStorePopup/Scrollbar");
  const Rect handle = place("NivoraStorePopup/Scrollbar/Handle");
  EXPECT_NEAR(handle.Min().x, bar.Min().x, 1) << "at the row's start";
  // The handle's share of the bar stands for the part of the row in view. On a bar 500 wide it
  // must be narrower than 450, which leaves something to scroll to.
  EXPECT_LT(handle.Size().x, bar.Size().x * 0.9f) << "more of the row than is in view";
}

TEST_F(StoreTest, AfterAPurchaseTheFirstPageIsThePayersAndAtTwelveTheDefault) {
  // The purchase is made in a start of its own, so the page seen after Launch() depends on what
  // was saved about the player.
  PlayAnEarlierStart([this] {
    ReachTheVillage();
    OpenTheStore();
    EXPECT_NO_THROW(Player().WaitForText("Newcomer's Basket"));
    Buy("$1.99");
    Collect();
  });
  Launch();
  ReturnToTheVillage();
  OpenTheStore();
  Player().WaitForText("Village Hamper");
  Player().WaitForText("$49.99");
  Player().Tap("NivoraStorePopup/Close");
  Player().WaitUntilGone("NivoraStorePopup");
  Player().WaitUntilGone("NivoraStorePopup");

  // The player has still paid before, but at this age the store goes back to the page shown to
  // newcomers.
  Service::Get<MemoryCard>()->user->SetAge(12);
  OpenTheStore();
  Player().WaitForText("Newcomer's Basket");
  Player().WaitForText("$9.99");
}

TEST_F(StoreTest, APurchaseKilledBeforeItsGrantIsGrantedOnceAtTheNextStart) {
  PlayAnEarlierStart([&] {
    ReachTheVillage();
    // The consumption fails, so the purchase is paid and never granted in this run.
    local::billing::PlanFailure(Request::Consume, Failure::NetworkError);
    OpenTheStore();
    Buy("$1.99");
    Player().WaitForText("We need to update your previous purchase");
    Player().Tap("Accept");
    Player().WaitForText("More deals");
    // While the first purchase is unfinished, tapping another price brings up a notice and not a
    // payment sheet.
    Player().Tap("$4.99");
    Player().WaitForText("Your last purchase is still on its way");
  });
  // A new player's village runs no popups at its start yet, so the market grants it when opened.
  Launch();
  ReturnToTheVillage();
  // Read before the store opens, because opening it is what grants the earlier purchase.
  const int before = Coins();
  EXPECT_TRUE(Service::Get<Store>()->HasPurchasesNotConsumed());
  OpenTheStore();
  Player().WaitForText("Here is what you bought earlier!");
  Collect();
  EXPECT_EQ(Coins(), before + 1200);
  EXPECT_EQ(local::billing::Consumed().size(), 1u);
  EXPECT_FALSE(Service::Get<Store>()->HasPurchasesNotConsumed());
  // The count goes up with the grant, so the purchase left unfinished in the earlier start and
  // granted in this one counts once.
  EXPECT_EQ(Records().totalCountOfPurchases, 1) << "granted, not bought again";
}

TEST_F(StoreTest, FailuresShowTheirDialogAndGrantNothing) {
  Launch();
  ReachTheVillage();
  const int before = Coins();
  OpenTheStore();
  Buy("$1.99", "Cancel");
  Player().WaitForText("Purchase not completed");
  Player().Tap("Accept");

  // This payment is accepted on the sheet, but its receipt is forged. The player sees the same
  // dialog as for a cancelled purchase, and gets no coins and no transaction record.
  local::billing::ForgeNextReceipt();
  Buy("$1.99");
  Player().WaitForText("Purchase not completed");
  Player().Tap("Accept");
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(Records().lastTransactionRecord);
  Player().Tap("NivoraStorePopup/Close");
  Player().WaitUntilGone("NivoraStorePopup");

  // The connection goes while the store is closed, so it is the opening that must notice;
  // answering the dialog closes the store as well.
  platform::Device::Profile().reachability = platform::Reachability::NotReachable;
  Player().Tap("Coins");
  Player().WaitForText("No connection");
  Player().Tap("Accept");
  Player().WaitUntilGone("NivoraStorePopup");
  platform::Device::Profile().reachability = platform::Reachability::LocalNetwork;
  EXPECT_EQ(Coins(), before);
}

// "No connection" asks nothing: it has its one answer, and its close leaves the store as that does.
TEST_F(StoreTest, WithoutAConnectionTheStoreSaysSoWithOneButtonAndEitherWayLeaves) {
  Launch();
  ReachTheVillage();
  platform::Device::Profile().reachability = platform::Reachability::NotReachable;
  // The dialog is left once by its button and once by its close, and the store must be gone both
  // times before the Coins counter is tapped again.
  for (const std::string_view way :
       {"ConfirmationPopup/Panel/Buttons/Accept", "ConfirmationPopup/Panel/Close"}) {
    Player().Tap("Coins");
    Player().WaitForText("No connection");
    EXPECT_TRUE(apps::Onlooker::Sees("ConfirmationPopup/Panel/Buttons/Accept"));
    EXPECT_FALSE(apps::Onlooker::Sees("ConfirmationPopup/Panel/Buttons/Decline")) << way;
    // The missing Decline button is checked by its path, and its label by the texts on screen, so
    // a "No" under some other name would be noticed too.
    EXPECT_EQ(std::ranges::count(apps::Onlooker::Texts(), "No"), 0) << way;
    Player().Tap(way);
    Player().WaitUntilGone("NivoraStorePopup");
  }
  platform::Device::Profile().reachability = platform::Reachability::LocalNetwork;
}

TEST_F(StoreTest, AForgedReceiptIsNotGrantedAfterARestartEither) {
  PlayAnEarlierStart([&] {
    ReachTheVillage();
    local::billing::ForgeNextReceipt();
    OpenTheStore();
    Buy("$1.99");
    Player().WaitForText("Purchase not completed");
  });
  Boot();
  // Gives a grant left over from the earlier start time to open its window, so that its absence
  // means something.
  StepSeconds(5);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("GrantRewardPopup"));
  // The forged purchase must not be waiting for a later grant either, or opening the store would
  // hand it out.
  EXPECT_FALSE(Service::Get<Store>()->HasPurchasesNotConsumed());
  EXPECT_TRUE(local::billing::Consumed().empty());
  EXPECT_EQ(Records().totalCountOfPurchases, 0);
}

TEST_F(StoreTest, APlayerNotSignedInToThePhonesStoreSeesTheConfiguredPrices) {
  // The failure is planned in an earlier start so that it is already in place when the next one
  // first sets up its store.
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    // At the next start, and again when the market asks once more.
    local::billing::PlanFailure(Request::Initialize, Failure::LoginError, 2);
  });
  BootIntoTheVillage();
  Player().Tap("Coins");
  Player().WaitFor("NivoraStorePopup");
  Player().WaitForText("More deals");
  // The login error is remembered by the store, yet the page still opens and fills with prices
  // from the configuration.
  EXPECT_TRUE(Service::Get<Store>()->NotLoggedIntoGooglePlayStore());
  Player().WaitForText("$4.99");
  Player().WaitForText("Newcomer's Basket");
}

/// The backend's catalogue of what may be bought, as a test may change it.
class StoreCatalogueTest : public StoreTest {
 protected:
  static constexpr char kCatalogue[] = "IAP items";
  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }
  static Json Catalogue() {
    // The lock is held for this one load and released on return. Reading the catalogue and then
    // setting it are two separate steps, and the server may work between them.
    const auto lock = Server().Lock();
    return Server().Db().Load("backend.catalogues", kCatalogue);
  }
  static void SetCatalogue(const Json& items) {
    const auto lock = Server().Lock();
    Server().Db().Store("backend.catalogues", kCatalogue, items);
  }
};

TEST_F(StoreCatalogueTest, ACatalogueThatCameEmptyIsAskedForAgainWhenTheStoreOpens) {
  Launch();
  const Json items = Catalogue();
  // The list is emptied before the first window appears, and the original is kept in items to be
  // put back later.
  SetCatalogue(Json::Array());
  Player().WaitForFirstWindow();
  EnterTheVillage();
  TakeTheWelcomeReward();
  WaitForLoad();
  // An empty answer must not count as a finished setup, or the store would have no reason to ask
  // again.
  EXPECT_FALSE(Service::Get<Store>()->IsStoreInitialized());
  // Restored before the store is opened, since the opening is what makes the second request.
  SetCatalogue(items);
  OpenTheStore();
  EXPECT_TRUE(Service::Get<Store>()->IsStoreInitialized());
}

TEST_F(StoreCatalogueTest, APurchaseTheBackendDoesNotSellEndsAsAFailureRatherThanAWait) {
  Launch();
  Json items = Catalogue();
  auto& list = items.MutableItems();
  // Takes out the pack sold at $9.99. The game still shows its price, so the purchase can be
  // started and is turned down afterwards.
  std::erase_if(list, [](const Json& item) {
    return item["ItemId"].StringOr() == "com.orvane.quillmoor.coinpack3";
  });
  SetCatalogue(items);
  ReachTheVillage();
  const int before = Coins();
  OpenTheStore();
  Buy("$9.99");
  Player().WaitForText("Purchase not completed");
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(Records().lastTransactionRecord);
}

TEST_F(StoreTest, APaymentLeftForLaterEndsTheWaitAndIsGrantedOncePaid) {
  Launch();
  ReachTheVillage();
  const int before = Coins();
  OpenTheStore();
  // The sheet is answered without paying, so the store must stop waiting although there is neither
  // a payment nor a refusal.
  Buy("$1.99", "PayLater");
  Player().WaitForText("Your last purchase is still on its way");
  Player().Tap("ConfirmationPopup/Panel/Buttons/Accept");
  Player().WaitUntilGone("ConfirmationPopup");
  EXPECT_EQ(Coins(), before);
  Player().Tap("NivoraStorePopup/Close");
  Player().WaitUntilGone("NivoraStorePopup");

  // Pays the postponed purchase. It is asserted because the wait below could not end if there had
  // been nothing to pay.
  ASSERT_TRUE(local::billing::Settle());
  // The store learns of the payment a little later. Opening the market before the purchase is on
  // its list could miss the grant.
  Player().WaitUntil("the paid purchase", [] {
    return !Service::Get<Store>()->GetPurchaseNonConsumedProducts().empty();
  });
  OpenTheStore();
  Player().WaitForText("Here is what you bought earlier!");
  Collect();
  EXPECT_EQ(Coins(), before + 1200);
  EXPECT_EQ(local::billing::Consumed().size(), 1u);
}

}  // namespace
}  // namespace quillmoor
