/*
 * Opens the lives popups over the title screen and checks what they charge, when they close and
 * how they count down. The inventory is set directly, and the popup's buttons and texts are then
 * used as a player would.
 */
#include "game/economy/inventory/InventoryService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The lives popups of the village and the title screen.
class LivesPopupTest : public ScenarioTest {
 protected:
  // Each test starts at the title screen with the opening steps done, because the popups are
  // opened from there.
  LivesPopupTest() {
    Boot();
    Player().Tap("Accept");
    for (const char* key : {"Key3", "Key0", "Confirm"}) Player().Tap(key);
    Player().WaitFor("HomeMain/Start");
  }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }
  void OpenWithoutLives(int coins) {
    while (Inventory()->currentLives() > 0) Inventory()->ConsumeLife();
    // Lives and coins are set before the popup opens, so it starts from the wanted state.
    Inventory()->SetCoins(coins);
    WindowManager::Instance()->NavigateTo("NivoraOutOfLivesPopup");
    Player().WaitForText("Refill");
  }
};

TEST_F(LivesPopupTest, ARefillTakesExactlyItsPriceAndTooFewCoinsChargeNothing) {
  // One coin short of the price of 900, so the refill must be refused.
  OpenWithoutLives(899);
  Player().Tap("Refill");  // Opens the store instead.
  Player().WaitFor("NivoraStorePopup");
  EXPECT_EQ(Inventory()->coins(), 899);
  EXPECT_EQ(Inventory()->currentLives(), 0);
  Player().Tap("NivoraStorePopup/Close");
  Player().WaitUntilGone("NivoraStorePopup");

  Inventory()->SetCoins(900);
  Player().Tap("Refill");
  Player().WaitUntilGone("NivoraOutOfLivesPopup");
  EXPECT_EQ(Inventory()->coins(), 0);
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
}

TEST_F(LivesPopupTest, ALifeThatComesBackClosesThePopup) {
  OpenWithoutLives(0);
  Inventory()->GainLife();
  Player().WaitUntilGone("NivoraOutOfLivesPopup");
}

TEST_F(LivesPopupTest, UnlimitedLivesCountDownInThePopup) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so a second later the popup reads 01:02:04.
  Inventory()->GainUnlimitedLives(3725);
  WindowManager::Instance()->NavigateTo("NivoraLivesPopup");
  Player().WaitForText("Unlimited lives for 01:02:04");
  Game().StepSeconds(2);
  Player().WaitForText("Unlimited lives for 01:02:02");
}

}  // namespace
}  // namespace quillmoor
