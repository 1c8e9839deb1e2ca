// The letter race as a player meets it: its intro, how it is played, its leaderboard, a level
// whose pieces carry seals, the won level's counter, its extra-moves screen, and its end.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/shared/Player.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/events/EventService.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kDuringTheRace[] = "2027-01-13T10:00:00Z";

std::vector<std::string> ListRace() {
  return {"race-intro", "race-howto", "race-board", "race-chest",
          "race-level", "race-win",   "race-moves", "race-end"};
}

void ShowRace(apps::HeadlessGame& game, const std::string& item) {
  ReachTheEvents(game, kDuringTheRace, 9);
  game.OpenDisplay();
  const auto race =
      Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3Race>(true);
  if (!race) return;
  const auto saved = Service::Get<MemoryCard>()->eventsSaveData;
  saved->SetViewedIntro(race->Id());
  // A race under way: the player and the neighbours have seals to show.
  race->AddProgressCurrency(14);
  race->SetEventProgressValue(EventInstanceMatch3Race::EVENT_STARTED_KEY, true);
  if (item == "race-intro") {
    race->SetFirstRun();
    race->DisplayPopup();
  } else if (item == "race-howto") {
    race->SetInProgress();
    race->DisplayPopup();
  } else if (item == "race-board" || item == "race-chest") {
    race->SetEventProgressValue(EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, true);
    race->SetInProgress();
    race->DisplayPopup();
    if (item == "race-chest") {
      // The winner's chest, tapped: what it holds.
      apps::Player player(game);
      player.WaitFor("RaceLine(Clone)/Chest");
      game.StepSeconds(2);
      player.Tap("RaceLine(Clone)/Chest");
    }
  } else if (item == "race-level" || item == "race-win" || item == "race-moves") {
    // The village's own popups wait for another visit.
    PutAwayTheVillagesPopups(game);
    race->eventDataMatch3Race->chanceToSpawnCollectionTile = 0.35f;
    Service::Get<EventService>()->GetActiveMatch3Events();
    apps::LevelDriver level(game);
    level.Start("10");
    level.WaitForStableBoard();
    if (item == "race-win") {
      level.MakeBestMove();
      level.WaitForStableBoard();
      Match3Manager::Instance()->logic->ChangeStateToWinGame();
      apps::Player(game).WaitFor("WinPopup");
      game.StepSeconds(4);
    }
    if (item == "race-moves") {
      // One move with seals, then the last move: the usual offer declined, the race's own.
      race->eventDataMatch3Race->chanceToSpawnCollectionTile = 1;
      level.MakeBestMove();
      level.WaitForStableBoard();
      LoseTheLastMoveUpToTheEventsOffer(game, "NivoraRaceExtenderScreen");
    }
    race->eventDataMatch3Race->chanceToSpawnCollectionTile = 0.1f;
    return;
  } else if (item == "race-end") {
    race->EndEvent();
    race->DisplayPopup();
  }
  game.StepSeconds(3);
}

const Registered<Exhibit> kRace({"race", ListRace, ShowRace});

}  // namespace
}  // namespace harness
