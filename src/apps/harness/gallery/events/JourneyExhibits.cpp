// The journey as a player meets it: its intro, its map, and the refill offered once the last heart
// is lost.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/commands/Workload.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kOnTheTrail[] = "2027-03-20T10:00:00Z";

std::vector<std::string> ListJourney() {
  return {"journey-intro",     "journey-map",       "journey-map-walked", "journey-map-chest",
          "journey-map-claim", "journey-pre-level", "journey-try-again",  "journey-moves",
          "journey-retry",     "journey-map-offers"};
}

void ShowJourney(apps::HeadlessGame& game, const std::string& item) {
  // Installed the day before, the player still has the newcomers' offers: three beside the play
  // button.
  if (item == "journey-map-offers")
    ReachTheEvents(game, kOnTheTrail, 6, "2027-03-19T10:00:00Z");
  else
    ReachTheEvents(game, kOnTheTrail, 6);
  game.OpenDisplay();
  const auto journey =
      Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true);
  if (!journey) return;
  if (item == "journey-intro") {
    ShowTheIntroAgain(*journey);
    game.StepSeconds(3);
    return;
  }
  PutAwayTheVillagesPopups(game);
  if (item == "journey-map-walked" || item == "journey-map-chest" || item == "journey-map-claim") {
    // Two levels won; the chest of the second is granted on the map, or waits there.
    journey->AddProgressCurrency(1);
    journey->AddProgressCurrency(1);
    journey->SetLastLevelUnlockSeen(item == "journey-map-walked" ? 3 : 2);
    if (item == "journey-map-walked") {
      Task<bool> grant = journey->journeyProcessor()->AwardPrizeInTrack(false);
      game.StepUntil([&] { return grant.IsDone(); });
    }
  }
  if (item == "journey-map-claim") {
    // The village, with the chest still on the trail: the side button says so.
    game.StepSeconds(1);
    if (const auto button = journey->iconButton) button->Show();
    game.StepSeconds(1);
    return;
  }
  if (item == "journey-moves" || item == "journey-retry") {
    // Out of moves in level 1: past the usual offer, the journey's own screen with its hearts, and
    // past that the journey's retry popup, a heart lighter.
    journey->PlayMatch3();
    apps::Player player(game);
    player.WaitFor("EventOffMap_PreLevelPopup");
    player.Tap("EventOffMap_PreLevelPopup/Panel/Buttons/Play");
    apps::LevelDriver level(game);
    level.WaitForStableBoard();
    Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
    level.MakeBestMove();
    player.WaitFor("NivoraExtenderScreen/Close");
    player.Tap("NivoraExtenderScreen/Close");
    player.WaitFor("NivoraEventExtenderScreen");
    if (item == "journey-retry") {
      player.WaitFor("NivoraEventExtenderScreen/Close");
      player.Tap("NivoraEventExtenderScreen/Close");
      player.WaitFor("EventOffMap_RetryPopup");
    }
    game.StepSeconds(2);
    return;
  }
  journey->PlayMatch3();
  // The map opens on its next level's popup, or first grants the chest that waits.
  game.StepSeconds(item == "journey-map-chest" ? 4.5 : 6);
  if (item != "journey-map-chest" && item != "journey-pre-level") PutAwayTheVillagesPopups(game);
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

// The journey's windows show a level of its trail and its hearts: they are pictured on the way
// there, not opened bare.
const Registered<WindowStage> kJourneyLevel({.name = "EventOffMap_PreLevelPopup",
                                             .shownBy = "journey"});
const Registered<WindowStage> kJourneyRetry({.name = "EventOffMap_RetryPopup",
                                             .shownBy = "journey"});
const Registered<WindowStage> kJourneyTryAgain({.name = "EventOffMap_PopupTryAgain",
                                                .shownBy = "journey"});

// From the journey's play button until its map has walked to the next level and that level's
// popup has been put away; then the map stands with its trail, hearts and buttons.
void ReachTheJourneyMap(apps::HeadlessGame& game) {
  Service::Get<EventService>()
      ->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true)
      ->PlayMatch3();
  game.StepUntil([] {
    const Ref<Window> popup = WindowManager::Instance()->currentPopup;
    return popup && popup->windowId == "EventOffMap_PreLevelPopup";
  });
  PutAwayTheVillagesPopups(game);
}

void ReachTheJourney(apps::HeadlessGame& game) {
  ReachTheEvents(game, kOnTheTrail, 6);
  PutAwayTheVillagesPopups(game);
}

const Registered<Workload> kJourneyMap({.name = "journey-map",
                                        .reach = ReachTheJourneyMap,
                                        .setUp = ReachTheJourney});

// The same map, its trail dragged a screen's half to the left and back, a second's rest after each.
const Registered<Workload> kJourneyMapScroll({
    .name = "journey-map-scroll",
    .reach = ReachTheJourneyMap,
    .play = [](apps::HeadlessGame& game) { DragLeftAndBack(game, 400, 320); },
    .setUp = ReachTheJourney,
});

// From the map back to the village and out to the map again, with a rest in each, so that the
// village's return is measured as well as the map's.
const Registered<Workload> kJourneyMapAndBack({
    .name = "journey-map-and-back",
    .reach = ReachTheJourneyMap,
    .play =
        [](apps::HeadlessGame& game) {
          game.PressBack();
          apps::Player(game).WaitFor("MetaGameMain");
          game.StepSeconds(2);
          ReachTheJourneyMap(game);
        },
    .setUp = ReachTheJourney,
});

}  // namespace
}  // namespace harness
