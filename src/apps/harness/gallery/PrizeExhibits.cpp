// The prize popups show little until they are given something to grant.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "game/economy/calendar/PrizeCalendarService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kCalendar[] = "Calendar";

// Each name but the calendar's is also the end of an asset's name, so a new chest needs only its
// word here as long as its reward asset follows the same pattern.
std::vector<std::string> ListPrizes() {
  return {"Bronze", "Silver", "Gold", "Super", "Platinum", kCalendar};
}

void ShowPrize(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  if (item == kCalendar) {
    // The popup's answer is of no use to a picture, so the callback drops it.
    Service::Get<PrizeCalendarService>()->DisplayPopup([](bool) {});
  } else {
    // "Gold" loads "Reward_ChestGold".
    PrizePopupConfig::Granting(Assets::Get<RewardData>("Reward_Chest" + item))->Open();
  }
  game.StepSeconds(5);
}

const Registered<Exhibit> kPrizes({"prizes", ListPrizes, ShowPrize});

}  // namespace
}  // namespace harness
