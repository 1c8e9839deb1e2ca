// The stand-in ad network's own screens, which it draws over the game: a rewarded film, an
// interstitial and a banner.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/WindowStage.h"
#include "local/devices/StandInAdView.h"

namespace harness {
namespace {

std::vector<std::string> ListAds() { return {"rewarded", "interstitial", "banner"}; }

void ShowAd(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  const std::string film = "Row the otter's lantern boat across the lake.";
  if (item == "banner") {
    local::StandInAdView::Show("StandInBanner", {.title = "Lantern Ferry"}, 1e9f, {.closed = [](bool) {}});
  } else {
    local::StandInAdView::Show(item == "rewarded" ? "StandInRewardedAd" : "StandInInterstitialAd",
                               {.title = "Lantern Ferry",
                                .body = item == "rewarded" ? film + " Watch to the end for your reward!" : film},
                               8, {.closed = [](bool) {}});
  }
  game.StepSeconds(2.5);
}

const Registered<Exhibit> kAds({"stand-in-ad", ListAds, ShowAd});

}  // namespace
}  // namespace harness
