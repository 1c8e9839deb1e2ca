/*
 * Opens the offer popup outside the store, has a purchase refused and follows the popup back to
 * rest. The test calls the window's logic directly for the press, then uses the player's taps for
 * the dialog, and opens the popup a second time to see that its listeners don't pile up.
 */
#include "game/store/offers/NonStoreOfferPopup.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "scenarios/store/StoreTest.h"

namespace quillmoor {
namespace {

using OfferPopupTest = StoreTest;

TEST_F(OfferPopupTest, ARefusedOfferShowsItsDialogAFrameLaterAndLeavesThePopupIdle) {
  Launch();
  ReachTheVillage();
  const auto offers = Service::Get<OffersService>();
  ASSERT_TRUE(offers);
  // Nothing is set on this offer, and its purchase is refused within the press itself.
  const auto offer = MakeShared<Offer>();
  std::vector<bool> completions;
  const auto open = [&] {
    WindowManager::Instance()->NavigateTo(
        "NonStorePopup",
        WindowViewConfiguration::With(
            {{"Offer", offer},
             {"Type", std::string("BootPromo")},
             {"OnComplete", Action<bool>([&](bool done) { completions.push_back(done); })}}));
    Player().WaitFor("NonStorePopup");
    return WindowManager::Instance()
        ->GetActiveWindow("NonStorePopup")
        ->windowLogic.As<NonStoreOfferPopupWindowLogic>();
  };
  auto popup = open();
  // Counted while the popup is open, so its own listener is included and the number can be
  // compared with the second opening.
  const int handlers = offers->OnPurchaseOfferFailed.Count();

  popup->OnPurchaseOfferWasPressed(offer);
  EXPECT_TRUE(popup->stateMachine()->GetState().Is<PurchaseFailureOfferStoreState>());
  // Must come before the game is stepped: the failure state is entered at once, but its dialog
  // needs a later frame.
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("ConfirmationPopup")) << "not yet";
  Player().WaitForText("Purchase not completed");
  Player().Tap("ConfirmationPopup/Panel/Buttons/Accept");
  Player().WaitUntilGone("ConfirmationPopup");
  EXPECT_FALSE(popup->stateMachine()->GetState());

  WindowManager::Instance()->Back();
  Player().WaitUntilGone("NonStorePopup");
  // Closing reports exactly once, and with false, as nothing was bought.
  EXPECT_EQ(completions, std::vector{false});

  popup = open();
  EXPECT_EQ(offers->OnPurchaseOfferFailed.Count(), handlers) << "a popup shown again listens once";
}

}  // namespace
}  // namespace quillmoor
