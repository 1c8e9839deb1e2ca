/*
 * Follows the sales offers through their life in the village: taking a slot, being bought,
 * expiring, being promoted at start-up and being tied to an event. The tests bring the player to
 * the village, wait until the offers service has filled its slots, and then change the save, the
 * clock or the content and step the game so that the service can react. Slots are the shared limit
 * behind most checks: three offers run at once, or two while the piggy bank is active.
 */
#include "engine/system/Settings.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"
#include "game/ui/windows/window/Window.h"
#include "scenarios/store/StoreTest.h"

namespace quillmoor {
namespace {

class OffersTest : public StoreTest {
 protected:
  static Shared<OffersService> Offers() { return Service::Get<OffersService>(); }
  // Searches the offers the service has loaded, running or not, and gives null for an unknown UID.
  // The service must exist already, as it is used without a check.
  static Shared<Offer> OfferOf(const std::string& uid) {
    for (const auto& offer : Offers()->offers())
      if (offer->GetOfferConfig()->UID() == uid) return offer;
    return nullptr;
  }
  void WaitForTheOffers() {
    // Three is the number of slots. The service may not be registered yet when the wait begins, so
    // the condition tests for it first.
    Player().WaitUntil("the offers",
                       [] { return Offers() && Offers()->GetActiveOffers().size() == 3; });
  }
};

TEST_F(OffersTest, ThreeOfTheFourOffersForEveryoneRunAndABoughtOneIsCompleted) {
  Launch();
  ReachTheVillage();
  WaitForTheOffers();
  // The wait above ends at the moment three offers run. These seconds give the fourth the chance
  // to start wrongly, so that the count below means something.
  Game().StepSeconds(3);
  EXPECT_EQ(Offers()->GetActiveOffers().size(), 3u) << "the fourth waits for a slot";
  EXPECT_EQ(Offers()->GetValidOffers().size(), 4u);
  ASSERT_FALSE(Logged("Product config is null")) << "every offer's product is sold";
  const auto newcomer = OfferOf("starter_bundle_offer");
  ASSERT_TRUE(newcomer && newcomer->IsOfferActive());
  EXPECT_EQ(newcomer->GetBannerValueText(), "Save 50%");

  // Its badge beside the village opens it.
  Service::Get<IconButtonService>()->DisplayIconButtons(
      WindowManager::Instance()->currentWindow->windowLogic.As<MetaGameMainWindowLogic>(),
      PopupLocation::Room);
  Player().Tap("50% off");
  Player().WaitFor("NonStorePopup");
  Player().WaitForText("Newcomer's Basket");
  // The old price stands beside the $4.99 on the button: 4.99 of 9.99 is about half, in line with
  // the "Save 50%" of the banner.
  Player().WaitForText("$9.99");
  // Set before the price is tapped, so that the purchase finds its answer waiting. The coins are
  // also read first, which lets the check below measure the gain alone.
  local::billing::SetAutoAnswer(local::billing::Answer::Pay);
  const int coins = Coins();
  Player().Tap("$4.99");
  Collect();
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_TRUE(newcomer->IsOfferCompleted());
  // A completed offer is no longer valid, which keeps it from taking a slot again.
  EXPECT_FALSE(newcomer->IsOfferValid());

  // Its slot goes to the fourth at the next tick.
  Game().StepSeconds(3);
  // The count is the same as before the purchase, so it takes the check of the fourth offer to
  // show that the slot changed hands.
  EXPECT_EQ(Offers()->GetActiveOffers().size(), 3u);
  EXPECT_TRUE(OfferOf("coin_stacks_offer")->IsOfferActive());
}

TEST_F(OffersTest, ExpiredOffersFreeTheirSlotsForAStartUpPromotionUnlessThePiggyBankRuns) {
  Launch();
  ReachTheVillage();
  WaitForTheOffers();
  const auto newcomer = OfferOf("starter_bundle_offer");
  EXPECT_TRUE(Service::Get<IconButtonService>()->DoesContainIconButtonProvider(newcomer));
  // A start-up promotion needs a free slot, even though there are offers it could show.
  EXPECT_FALSE(Offers()->HasPopupForLocation(PopupLocation::Boot)) << "every slot is taken";

  // The three-day offers run out; the village's runs to its date and the coins take a slot.
  for (const char* uid : {"starter_bundle_offer", "lantern_bundle_offer"})
    OfferOf(uid)->GetMemoryCardInformation()->initialTimeShown -= TimeSpan::FromDays(3);
  Game().StepSeconds(3);
  EXPECT_TRUE(newcomer->IsOfferExpired());
  EXPECT_FALSE(Service::Get<IconButtonService>()->DoesContainIconButtonProvider(newcomer));
  EXPECT_TRUE(OfferOf("lantern_bundle_offer")->IsOfferExpired());
  EXPECT_TRUE(OfferOf("village_bundle_offer")->IsOfferActive());
  EXPECT_TRUE(OfferOf("coin_stacks_offer")->IsOfferActive());
  // Two have expired and the coins have moved in beside the village's offer, so two of three slots
  // are in use and the promotion becomes possible.
  EXPECT_EQ(Offers()->GetActiveOffers().size(), 2u);
  EXPECT_TRUE(Offers()->HasPopupForLocation(PopupLocation::Boot)) << "a slot is free";

  // With the piggy bank running, two offers fill the slots.
  for (int level = 0; level < 8; ++level)
    Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                          level, 1, 0);
  ASSERT_TRUE(Service::Get<PiggyBankService>()->IsActive(true));
  // The same two offers run as a moment ago, when there was a popup to show. What has changed is
  // the limit, now two instead of three.
  EXPECT_FALSE(Offers()->HasPopupForLocation(PopupLocation::Boot));

  // The promotion is the first candidate, shown as such.
  Service::Get<MemoryCard>()->user->SetAge(12);
  ASSERT_FALSE(Service::Get<PiggyBankService>()->IsActive(true));
  bool completed = false;
  Offers()->DisplayPopup([&](bool) { completed = true; });
  Player().WaitFor("NonStorePopup");
  Player().WaitForText("Village Hamper");
  // Showing the promotion is counted in the save, and the count is taken while the popup is still
  // open.
  EXPECT_EQ(
      OfferOf("village_bundle_offer")->GetMemoryCardInformation()->numberOfTimesPromotionDisplayed,
      1);
  EXPECT_FALSE(OfferOf("village_bundle_offer")->CanBeShownInBootPromo()) << "once in a run";
  Game().StepSeconds(2);
  Player().Tap("NonStorePopup/Anchor/OfferPromoPanel/Close");
  Player().WaitUntilGone("NonStorePopup");
  // The callback is checked after the popup has gone, as that is when the service reports it as
  // done.
  EXPECT_TRUE(completed);
}

TEST_F(OffersTest, AnOfferWhoseProductTheStoreDoesNotSellIsLoggedAndLeftOut) {
  // The assets refer to one another by name. The last one takes the address of the game's own
  // offer manifest and puts the unsold offer between two that are sold; its product is added here
  // without being listed in the store's product manifest.
  AddContent(R"([
    {"asset": "SKU_Unsold", "type": "SKUConfig", "externalStoreIDGoogle": "com.orvane.quillmoor.unsold"},
    {"asset": "Product_Unsold", "type": "ProductConfig", "skuConfig": "SKU_Unsold"},
    {"asset": "Offer_Unsold", "type": "OfferConfig", "uid": "unsold_offer", "productConfig": "Product_Unsold",
     "segmentationConfig": "OfferSegment_Everyone", "offerPopupConfig": "OfferPopup_ThreeDays"},
    {"asset": "OfferManifestUnsold", "type": "OfferManifest",
     "address": "Assets/Data/Quillmoor/Store/Sales/OfferManifest.asset",
     "offerConfigs": ["Offer_StarterBundle", "Offer_Unsold", "Offer_CoinStacks"]}])");
  ExpectError("Product config is null for offer with UID: unsold_offer");
  Launch();
  ReachTheVillage();
  // Two of the manifest's three offers are left. The checks below show that the one after the gap
  // is still loaded and that the order is kept.
  Player().WaitUntil("the offers", [] { return Offers() && Offers()->offers().size() == 2; });
  EXPECT_EQ(Offers()->offers()[0]->GetOfferConfig()->UID(), "starter_bundle_offer");
  EXPECT_EQ(Offers()->offers()[1]->GetOfferConfig()->UID(), "coin_stacks_offer");
}

TEST_F(OffersTest, TheLanternFestivalsOwnOfferComesInItsLastDay) {
  // A player from before the festival, back 21 hours before it ends.
  engine::Settings::Set("clock.start", "2026-12-01T10:00:00Z");
  PlayAnEarlierStart([this] {
    ReachTheVillage();
    const auto card = Service::Get<MemoryCard>();
    card->planetProgression->AddProgression("Primary", "levelNodes");
    // Three levels and a completed quest make this a player with progress. The save at the end
    // writes them out, so that the second start finds them.
    for (int level = 0; level < 3; ++level)
      card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
    card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
    card->SaveGame(false);
  });
  engine::Settings::Set("clock.start", "2027-01-11T12:00:00Z");
  Launch();
  ReturnToTheVillage();
  Player().WaitUntil("the festival's offer", [] {
    // Both the service and the offer may be absent while start-up is still running, so null is
    // handled at either step.
    const auto offer = Offers() ? OfferOf("lantern_finale_offer_12_22_2026") : nullptr;
    return offer && offer->IsOfferActive();
  });
  const auto finale = OfferOf("lantern_finale_offer_12_22_2026");
  // The offer is of the type bound to an event, so its time runs out with the festival and not a
  // fixed term after it was first shown.
  EXPECT_TRUE(finale.Is<EventOffer>());
  // The festival ends 21 hours after the clock's start, at 09:00 on 12 January. The way to the
  // village uses up a little of that, and the lower bound allows it up to an hour.
  EXPECT_LE(finale->GetTimeLeftForOffer(), TimeSpan::FromHours(21));
  EXPECT_GT(finale->GetTimeLeftForOffer(), TimeSpan::FromHours(20));
  EXPECT_TRUE(OfferOf("lantern_bundle_offer")->IsOfferExpired()) << "ran out long ago";

  // The festival begun afresh, the store forgets what it kept of the festival's offer.
  const auto store = Service::Get<MemoryCard>()->store;
  // The record is made by hand so that there is something to forget; without it the last check
  // would pass on an empty store. Beginning another event afresh must leave it alone.
  store->CreateAndStorePromotionInfo(finale->GetOfferConfig()->UID());
  EventInstanceMatch3Progression::OnBegunAfresh("kite");
  EXPECT_TRUE(store->GetPromotionShownInfo(finale->GetOfferConfig()->UID())) << "another event's";
  EventInstanceMatch3Progression::OnBegunAfresh("lantern");
  EXPECT_FALSE(store->GetPromotionShownInfo(finale->GetOfferConfig()->UID()));
}

}  // namespace
}  // namespace quillmoor
