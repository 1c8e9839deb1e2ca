// The fair's prize draw as a player meets it: its intro, the winner's popup and its close.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace harness {
namespace {

using namespace quillmoor;

// Brings the village to a fixed day in the draw with 13 levels won, then sets up the intro, the
// win or the close according to the item's name. The steps in between go through the event service
// and the saved event data, and the branches share one last wait before the picture.
constexpr char kDuringTheDraw[] = "2027-02-10T10:00:00Z";

std::vector<std::string> ListDraw() { return {"draw-intro", "draw-winner", "draw-end"}; }

void ShowDraw(apps::HeadlessGame& game, const std::string& item) {
  ReachTheEvents(game, kDuringTheDraw, 13);
  game.OpenDisplay();
  const auto events = Service::Get<EventService>();
  const auto draw = events->GetActiveEventOfGivenType<EventInstanceMatch3Sweepstakes>(true);
  // With no draw active, the village stays on the screen as it was reached.
  if (!draw) return;
  const auto saved = Service::Get<MemoryCard>()->eventsSaveData;
  if (item == "draw-intro") {
    ShowTheIntroAgain(*draw);
  } else if (item == "draw-winner") {
    const auto winner = MakeShared<GrantSweepstakesWinnerRewardData>();
    winner->eventId = draw->Id();
    events->NotifySweepstakesWinner(winner, Service::Get<TimeService>()->UtcNow().AddDays(7), {});
    // The village's own popups wait for another visit.
    PutAwayTheVillagesPopups(game);
    draw->DisplayPopup();
  } else if (item == "draw-end") {
    // The intro is marked as seen and the event ended before the popup is asked for, so that it
    // opens on the close.
    saved->SetViewedIntro(draw->Id());
    draw->EndEvent();
    draw->DisplayPopup();
  }
  game.StepSeconds(3);
}

const Registered<Exhibit> kDraw({"draw", ListDraw, ShowDraw});

}  // namespace
}  // namespace harness
