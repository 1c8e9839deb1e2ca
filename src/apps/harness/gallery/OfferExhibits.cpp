/*
 * Pictures the bundle offers and their badges over the village. The game is first stepped until at
 * least three offers are active. Then either the icon service puts the badges on the main window,
 * or NonStorePopup opens with one offer, looked up by a uid made from the item's name. The badges
 * need the village's main window to be the current one, so no other window may be opened before
 * them.
 */
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"
#include "game/ui/windows/window/Window.h"

namespace harness {
namespace {

using namespace quillmoor;

/// The village with the offers built and their badges loaded.
Shared<OffersService> ReachTheOffers(apps::HeadlessGame& game) {
  ReachBackdrop(game, Backdrop::village);
  game.StepUntil([] {
    const auto offers = Service::Get<OffersService>();
    return offers && offers->GetActiveOffers().size() >= 3;
  });
  game.StepSeconds(1);
  return Service::Get<OffersService>();
}

// Gives the first offer whose configuration has this uid, or null when none has. ShowOfferPanel
// passes the null on to the popup unchecked.
Shared<Offer> OfferOf(const Shared<OffersService>& offers, const std::string& uid) {
  for (const auto& offer : offers->offers())
    if (offer->GetOfferConfig()->UID() == uid) return offer;
  return nullptr;
}

std::vector<std::string> ListOfferPanels() { return {"newcomer", "village", "lantern", "badges"}; }

void ShowOfferPanel(apps::HeadlessGame& game, const std::string& item) {
  const auto offers = ReachTheOffers(game);
  game.OpenDisplay();
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (item == "badges") {
    Service::Get<IconButtonService>()->DisplayIconButtons(
        windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>(), PopupLocation::Room);
    game.StepSeconds(2);
    return;
  }
  // "village" becomes "village_bundle_offer" and "lantern" becomes "lantern_bundle_offer", while
  // "newcomer" breaks the pattern and stands for "starter_bundle_offer".
  const std::string uid = item == "newcomer" ? "starter_bundle_offer" : item + "_bundle_offer";
  windows->NavigateTo("NonStorePopup",
                      WindowViewConfiguration::With({{"Offer", OfferOf(offers, uid)}}));
  apps::Player(game).WaitFor("NonStorePopup");
  game.StepSeconds(2);
}

const Registered<Exhibit> kOfferPanels({"offer-panels", ListOfferPanels, ShowOfferPanel});

}  // namespace
}  // namespace harness
