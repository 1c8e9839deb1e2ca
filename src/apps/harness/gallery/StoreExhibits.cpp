// The market and the piggy bank, with each kind of page, purchase and bank that they show.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Ui.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/StoreSlot.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/offers/NonStoreOfferPopup.h"
#include "game/store/offers/OffersService.h"
#include "game/store/piggybank/PiggyBankBadge.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "local/devices/billing/Billing.h"
#include "platform/device/Device.h"

namespace harness {
namespace {

using namespace quillmoor;

// The store service may not be there yet in the first frames, so it is looked up anew at each step
// and tested before it is asked whether it is initialized.
void WaitForTheMarket(apps::HeadlessGame& game) {
  game.StepUntil([] {
    const auto store = Service::Get<Store>();
    return store && store->IsStoreInitialized();
  });
}

// Returns only when the text "More deals" is up, so callers can tap a price straight away. It
// cannot be used without a connection, where another message is awaited instead.
void OpenTheStore(apps::HeadlessGame& game) {
  apps::Player(game).Tap("Coins");
  apps::Player(game).WaitForText("More deals");
}

std::vector<std::string> ListStore() {
  return {"first-page",       "all-deals",     "payment-sheet",   "thank-you",
          "payer-first-page", "no-connection", "purchase-pending"};
}

// The items fall into two groups. The payer's two go through a whole purchase before the display
// is opened, so that the picture begins with its result. The others open the display first and
// then differ by what is tapped.
void ShowStore(apps::HeadlessGame& game, const std::string& item) {
  if (item == "payer-first-page" || item == "purchase-pending") {
    // A purchase of an earlier start: paid, and granted (or, failing to consume, not).
    ReachBackdrop(game, Backdrop::village);
    WaitForTheMarket(game);
    // The answer is set before the price is tapped, so the payment sheet is paid without a tap on
    // it.
    local::billing::SetAutoAnswer(local::billing::Answer::Pay);
    // The failure must also be planned before the purchase. The payment then goes through but the
    // consuming fails, which leaves the purchase pending.
    if (item == "purchase-pending")
      local::billing::PlanFailure(local::billing::Request::Consume,
                                  local::billing::Failure::NetworkError);
    OpenTheStore(game);
    apps::Player(game).Tap("$1.99");
    if (item == "payer-first-page") {
      apps::Player(game).WaitForText("Tap to collect");
      apps::Player(game).Tap("Tap to collect");
      // Each popup has to be gone before the next tap, or the tap could land on a window that is
      // still closing.
      apps::Player(game).WaitUntilGone("GrantRewardPopup");
      apps::Player(game).Tap("NivoraStorePopup/Close");
      apps::Player(game).WaitUntilGone("NivoraStorePopup");
      // The automatic answer is taken back once the earlier purchase is over, so that it does not
      // pay for anything later in the run.
      local::billing::SetAutoAnswer(std::nullopt);
      game.OpenDisplay();
      OpenTheStore(game);
      game.StepSeconds(2);
      return;
    }
    // The failed consuming shows itself in this message, which has to be accepted before the store
    // can be tapped again.
    apps::Player(game).WaitForText("We need to update your previous purchase");
    apps::Player(game).Tap("Accept");
    apps::Player(game).WaitUntilGone("ConfirmationPopup");
    local::billing::SetAutoAnswer(std::nullopt);
    game.OpenDisplay();
    // A second purchase, at another price, is tried while the first is pending, and the store
    // answers it with the message awaited below.
    apps::Player(game).Tap("$4.99");
    apps::Player(game).WaitForText("Your last purchase is still on its way");
    game.StepSeconds(1);
    return;
  }
  ReachBackdrop(game, Backdrop::village);
  WaitForTheMarket(game);
  game.OpenDisplay();
  if (item == "no-connection") {
    // The connection is cut only after the market has been initialized, as the wait above might
    // otherwise not end. The coins are tapped directly, since OpenTheStore would wait for deals
    // that do not come.
    platform::Device::Profile().reachability = platform::Reachability::NotReachable;
    apps::Player(game).Tap("Coins");
    apps::Player(game).WaitForText("No connection");
    game.StepSeconds(1);
    return;
  }
  OpenTheStore(game);
  game.StepSeconds(2);
  // "first-page" has no branch of its own: the store as it stands after the two seconds above is
  // already its picture.
  if (item == "all-deals") {
    apps::Player(game).Tap("NextPage");
    game.StepSeconds(3);
  } else if (item == "payment-sheet") {
    apps::Player(game).Tap("$4.99");
    game.StepSeconds(1);
  } else if (item == "thank-you") {
    // No automatic answer is set on this path, so the sheet stays up until its own button is
    // tapped.
    apps::Player(game).Tap("$4.99");
    apps::Player(game).Tap("Sheet/Pay");
    apps::Player(game).WaitForText("Tap to collect");
    game.StepSeconds(2);
  }
}

const Registered<Exhibit> kStore({"store", ListStore, ShowStore});
// The window has no opening of its own here. It names the exhibit "store" as the one that shows
// it, so the two names must stay the same.
const Registered<WindowStage> kStorePopup({.name = "NivoraStorePopup", .shownBy = "store"});
// The offer popup holds only the panel that its offer draws; until the offers draw theirs, it is
// shown with one that the store refuses to sell.
std::vector<std::string> ListOffers() { return {"refused-purchase"}; }

// The item is left unnamed because the list holds only one. The offer is made empty, and its
// purchase is pressed through the window's logic, as the popup has no panel with a button to tap.
void ShowOffer(apps::HeadlessGame& game, const std::string&) {
  ReachBackdrop(game, Backdrop::village);
  game.OpenDisplay();
  const auto offer = MakeShared<Offer>();
  WindowManager::Instance()->NavigateTo("NonStorePopup",
                                        WindowViewConfiguration::With({{"Offer", offer}}));
  // The popup must be up before it is fetched by name and its logic is called.
  apps::Player(game).WaitFor("NonStorePopup");
  game.StepSeconds(1);
  const Ref<Window> popup = WindowManager::Instance()->GetActiveWindow("NonStorePopup");
  popup->windowLogic.As<NonStoreOfferPopupWindowLogic>()->OnPurchaseOfferWasPressed(offer);
  apps::Player(game).WaitForText("Purchase not completed");
  game.StepSeconds(1);
}

const Registered<Exhibit> kOffers({"offers", ListOffers, ShowOffer});
const Registered<WindowStage> kOfferPopup({.name = "NonStorePopup", .shownBy = "offers"});

/// A player of the piggy bank's level and age, with the bank holding that many coins.
Shared<PiggyBankService> FillTheBank(apps::HeadlessGame& game, int coins) {
  // The village and the market come first, because the services and the save used below are
  // reached through them.
  ReachBackdrop(game, Backdrop::village);
  WaitForTheMarket(game);
  Service::Get<MemoryCard>()->user->SetAge(30);
  const auto piggyBank = Service::Get<PiggyBankService>();
  // The refresh runs before the new count is written, so it works from what the save held until
  // then and not from the coins passed in.
  piggyBank->RefreshLastDisplayedCoinTotal();
  Service::Get<MemoryCard>()->store->GetPiggyBankMemoryCardRecord()->accumulatedCoins = coins;
  return piggyBank;
}

std::vector<std::string> ListPiggyBank() {
  return {"not-enough", "enough", "full", "info", "collect", "collect-switch", "badge"};
}

void ShowPiggyBank(apps::HeadlessGame& game, const std::string& item) {
  // 60 coins for "not-enough", 300 for "full" and 180 for the rest. The two collecting items do
  // not use this number, as they set their own.
  const int coins = item == "not-enough" ? 60 : item == "full" ? 300 : 180;
  if (item == "collect" || item == "collect-switch") {
    const auto piggyBank = FillTheBank(game, item == "collect" ? 40 : 80);
    // The bank is filled once and then raised by hand, as a won level would raise it: from 40 to
    // 70 for "collect" and from 80 to 130 for "collect-switch". The animation is started after the
    // second count is written.
    Service::Get<MemoryCard>()->store->GetPiggyBankMemoryCardRecord()->accumulatedCoins =
        item == "collect" ? 70 : 130;
    game.OpenDisplay();
    piggyBank->RunPiggyBankMatch3CollectCoinsAnimation();
    // The switching animation is given 0.4 seconds more before its picture.
    game.StepSeconds(item == "collect" ? 1.2 : 1.6);
    return;
  }
  const auto piggyBank = FillTheBank(game, coins);
  game.OpenDisplay();
  if (item == "badge") {
    const Ref<Window> main = WindowManager::Instance()->currentWindow;
    // The badge is built by hand on the root of the window in front. It is given a second after
    // its creation before it is set up and moved, and both the stage and the badge are tested
    // because either may be absent.
    const auto controller = MakeShared<PiggyBankBadgeController>(piggyBank);
    controller->CreateBadge(RectOf(main->gameObject), AssetReference("PiggyBankBadge"));
    game.StepSeconds(1);
    const auto stage = piggyBank->GetTierController()->GetPiggyBankStage();
    if (stage) controller->SetupBadge(stage->stageConfig);
    if (const auto badge = controller->badge()) RectOf(badge)->SetAnchoredPosition({700, 120});
    game.StepSeconds(1);
    return;
  }
  // "not-enough", "enough" and "full" differ only in the coins already in the bank, so they all
  // end with this popup. "info" goes one tap further from it.
  piggyBank->DisplayPopup({});
  game.StepSeconds(3);
  if (item == "info") {
    apps::Player(game).Tap("PiggyBankPopupInner/Info");
    game.StepSeconds(2);
  }
}

const Registered<Exhibit> kPiggyBank({"piggy-bank", ListPiggyBank, ShowPiggyBank});
// This window and the two below are all shown by the one exhibit: its plain items open the popup,
// "info" opens the second window and the collecting items the third.
const Registered<WindowStage> kPiggyBankPopup({.name = "PiggyBankPopup", .shownBy = "piggy-bank"});
const Registered<WindowStage> kPiggyBankInfo({.name = "PiggyBankInfoPopup",
                                              .shownBy = "piggy-bank"});
const Registered<WindowStage> kPiggyBankCollect({.name = "PiggyBankMatch3CoinsCollectPopup",
                                                 .shownBy = "piggy-bank"});

}  // namespace
}  // namespace harness
