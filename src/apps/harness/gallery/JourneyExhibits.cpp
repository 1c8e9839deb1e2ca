// The journey as a player meets it: its intro, its map, and the refill offered once the last heart
// is lost.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/EventStage.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kOnTheTrail[] = "2027-03-20T10:00:00Z";

std::vector<std::string> ListJourney() {
  return {"journey-intro", "journey-map", "journey-pre-level", "journey-try-again"};
}

void CloseThePopups(apps::HeadlessGame& game) {
  for (int i = 0; i < 4; ++i) {
    if (const Ref<Window> popup = WindowManager::Instance()->currentPopup)
      WindowManager::Instance()->ClosePopup(popup->windowId);
    game.StepSeconds(1);
  }
}

void ShowJourney(apps::HeadlessGame& game, const std::string& item) {
  ReachTheEvents(game, kOnTheTrail, 6);
  game.OpenDisplay();
  const auto journey =
      Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true);
  if (!journey) return;
  if (item == "journey-intro") {
    Service::Get<MemoryCard>()->eventsSaveData->SetEventProgressValue(journey->Id(), "ViewedIntro",
                                                                      false);
    journey->SetFirstRun();
    journey->DisplayPopup();
    game.StepSeconds(3);
    return;
  }
  CloseThePopups(game);
  journey->PlayMatch3();
  game.StepSeconds(6);
  if (item == "journey-pre-level") {
    journey->PlayMatch3();  // The map's play button.
    game.StepSeconds(3);
    return;
  }
  if (item == "journey-try-again") {
    // The last heart lost: the trail breaks and the refill timer runs.
    journey->SetLives(1);
    journey->ConsumeLife();
    journey->ResetProgress();
    journey->ShowOutOfLivesPopup();
    game.StepSeconds(2);
  }
}

const Registered<Exhibit> kJourney({"journey", ListJourney, ShowJourney});

}  // namespace
}  // namespace harness
