#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "scenarios/store/StoreTest.h"

namespace quillmoor {
namespace {

class OffersTest : public StoreTest {
 protected:
  static Shared<OffersService> Offers() { return Service::Get<OffersService>(); }
  static Shared<Offer> OfferOf(const std::string& uid) {
    for (const auto& offer : Offers()->offers())
      if (offer->GetOfferConfig()->UID() == uid) return offer;
    return nullptr;
  }
  void WaitForTheOffers() {
    Player().WaitUntil("the offers",
                       [] { return Offers() && Offers()->GetActiveOffers().size() == 3; });
  }
};

TEST_F(OffersTest, ThreeOfTheFourOffersForEveryoneRunAndABoughtOneIsCompleted) {
  Launch();
  ReachTheVillage();
  WaitForTheOffers();
  Game().StepSeconds(3);
  EXPECT_EQ(Offers()->GetActiveOffers().size(), 3u) << "the fourth waits for a slot";
  EXPECT_EQ(Offers()->GetValidOffers().size(), 4u);
  ASSERT_FALSE(Logged("Product config is null")) << "every offer's product is sold";
  const auto newcomer = OfferOf("starter_bundle_offer");
  ASSERT_TRUE(newcomer && newcomer->IsOfferActive());
  EXPECT_EQ(newcomer->GetBannerValueText(), "Save 50%");

  WindowManager::Instance()->NavigateTo("NonStorePopup",
                                        WindowViewConfiguration::With({{"Offer", newcomer}}));
  Player().WaitFor("NonStorePopup");
  Player().WaitForText("Newcomer's Basket");
  Player().WaitForText("$9.99");
  local::billing::SetAutoAnswer(local::billing::Answer::Pay);
  const int coins = Coins();
  Player().Tap("$4.99");
  Collect();
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_TRUE(newcomer->IsOfferCompleted());
  EXPECT_FALSE(newcomer->IsOfferValid());

  // Its slot goes to the fourth at the next tick.
  Game().StepSeconds(3);
  EXPECT_EQ(Offers()->GetActiveOffers().size(), 3u);
  EXPECT_TRUE(OfferOf("coin_stacks_offer")->IsOfferActive());
}

}  // namespace
}  // namespace quillmoor
