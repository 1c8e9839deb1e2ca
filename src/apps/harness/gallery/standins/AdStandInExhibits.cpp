// The stand-in ad network's own screens, which it draws over the game: a rewarded film, an
// interstitial and a banner; and the other phone's tracking question.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "local/devices/StandInAdView.h"
#include "platform/attribution/TrackingPermission.h"

namespace harness {
namespace {

/// "interstitial-watched" is the film at its end, with the bar full and the close button up.
std::vector<std::string> ListAds() {
  return {"rewarded", "interstitial", "interstitial-watched", "banner"};
}

void ShowAd(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  const std::string film = "Row the otter's lantern boat across the lake.";
  if (item == "banner") {
    local::StandInAdView::Show("StandInBanner", {.title = "Lantern Ferry"}, 1e9f,
                               {.closed = [](bool) {}});
  } else {
    local::StandInAdView::Show(
        item == "rewarded" ? "StandInRewardedAd" : "StandInInterstitialAd",
        {.title = "Lantern Ferry",
         .body = item == "rewarded" ? film + " Watch to the end for your reward!" : film},
        8, {.closed = [](bool) {}});
  }
  game.StepSeconds(item == "interstitial-watched" ? 8.4 : 2.5);
}

const Registered<Exhibit> kAds({"stand-in-ad", ListAds, ShowAd});

/// The other phone's question whether the game may track the player.
void ShowTrackingQuestion(apps::HeadlessGame& game, const std::string&) {
  ReachBackdrop(game, Backdrop::home);
  game.StepSeconds(2);
  game.OpenDisplay();
  platform::TrackingPermission::Instance()->Request([](platform::TrackingPermission::Status) {});
  game.StepSeconds(1.5);
}

const Registered<Exhibit> kTracking({"tracking-question",
                                     [] { return std::vector<std::string>{"sheet"}; },
                                     ShowTrackingQuestion});

}  // namespace
}  // namespace harness
