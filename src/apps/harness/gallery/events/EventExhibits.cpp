// The live events as a player meets them, on a day when the shipped events run: their intros,
// their buttons, a won level's progress and prize, and their ends.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "apps/shared/Progress.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/system/Settings.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/events/EventService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/config/EventData.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace harness {
namespace {

using namespace quillmoor;

// Stages the live events one moment at a time: the game is brought to a day with events running,
// the saved data and the event's own state are changed to fit the item, and only then is a popup
// or level opened. ShowEvent picks the moment by the item's name or prefix, and its longer scenes
// return after waits of their own. The functions after the unnamed namespace are shared with the
// other event exhibits. They work on the game's global services, so what one step saves is what
// the next one sees.
constexpr char kDuringTheEvents[] = "2026-12-30T10:00:00Z";

std::vector<std::string> ListEvents() {
  return {"intro-lantern", "intro-kite",  "intro-streak", "intro-honey", "intro-board",
          "buttons",       "how-to-play", "win-progress", "win-prize",   "board-missions",
          "board-done",    "board-moves", "end-lantern",  "end-kite",    "keeper-chests",
          "keeper-chest",  "pre-level"};
}

// Looks through the active events for the first whose config has this root id, and gives null when
// none has it.
Shared<EventInstanceMatch3> Event(const std::string& idRoot) {
  for (const auto& event : Service::Get<EventService>()->GetActiveMatch3Events(true))
    if (event->config->idRoot == idRoot) return event;
  return nullptr;
}

// Runs six rounds of 1.5 seconds, so it takes nine seconds of game time even when nothing opens. A
// round without the popup goes on to the next instead of ending the loop, since one event's popup
// may come up some time after another's is closed.
void CloseEventPopups(apps::HeadlessGame& game) {
  for (int i = 0; i < 6; ++i) {
    game.StepSeconds(1.5);
    if (!apps::Onlooker::Sees("NivoraEventMatch3Popup")) continue;
    WindowManager::Instance()->ClosePopup("NivoraEventMatch3Popup");
  }
}

/// The keeper's chests for a player who has won every level of the main map: seven keys, the
/// first chest open, or a fifth key about to open it.
void ShowKeeper(apps::HeadlessGame& game, const std::string& item) {
  const auto card = Service::Get<MemoryCard>();
  const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(card, "Primary");
  // The wins are saved before UpdateEvents runs, so that the service finds the map finished when
  // it looks for events to start.
  for (int level = 0; level < levels; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  Service::Get<EventService>()->UpdateEvents();
  game.StepSeconds(2);
  CloseEventPopups(game);
  const auto keeper = Event("keeper").As<EventInstanceMatch3EndOfContent>();
  if (!keeper) return;
  card->eventsSaveData->SetViewedIntro(keeper->Id());
  // The intro is marked as seen and the event put in progress before any key is given, so that the
  // button's click at the end leads to the chests and not to the intro.
  keeper->SetInProgress();
  const int keys = item == "keeper-chest" ? 5 : 7;
  for (int key = 0; key < keys; ++key) {
    // Each award is stepped to its end before the next begins, so the keys are added one after
    // another: five rounds for "keeper-chest", seven otherwise.
    Task<> award = keeper->AwardProgressBackEnd();
    game.StepUntil([&] { return award.IsDone(); });
  }
  // Only "keeper-chests" takes the first prize ahead of time and marks the key as displayed. For
  // "keeper-chest" both are left undone, so the popup still has the fifth key to show.
  if (item == "keeper-chests") {
    Task<bool> first = keeper->prizeTrackProcessor->AwardPrizeInTrack(false);
    game.StepUntil([&] { return first.IsDone(); });
    keeper->SetKeyAsVisuallyDisplayed();
  }
  keeper->OnIconButtonClicked();
  // The shorter wait stops the single chest's scene early, while the key is still at work; the
  // other scene gets three seconds to settle.
  game.StepSeconds(item == "keeper-chest" ? 1.2 : 3);
}

/// A level about to be lost that would move two of the notice board's tasks: past the usual offer,
/// the board's own extra-moves screen lists them.
void ShowBoardMoves(apps::HeadlessGame& game) {
  const auto board = Event("board").As<EventInstanceMatch3Challenge>();
  if (!board) return;
  Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro(board->Id());
  board->SetInProgress();
  // The missions' intros are marked as seen too, each on its own, besides the board's intro above.
  for (const auto& mission : board->challengeService()->GetActiveMissions())
    mission->SetIntroAsSeen();
  CloseEventPopups(game);
  Service::Get<EventService>()->GetActiveMatch3Events();
  apps::LevelDriver level(game);
  level.Start("7");
  level.WaitForStableBoard();
  LoseTheLastMoveUpToTheEventsOffer(game, "NivoraChallengeExtenderScreen");
}

void ShowEvent(apps::HeadlessGame& game, const std::string& item) {
  ReachTheEvents(game, kDuringTheEvents, 6);
  if (item.starts_with("keeper-")) {
    game.OpenDisplay();
    return ShowKeeper(game, item);
  }
  game.OpenDisplay();
  const auto events = Service::Get<EventService>();
  if (item.starts_with("intro-")) {
    // The prefix "intro-" is six characters long, so "intro-kite" looks up the event "kite". The
    // names in ListEvents must therefore end in an event's root id.
    ShowTheIntroAgain(*Event(item.substr(6)));
  } else if (item == "buttons") {
    const Ref<WindowManager> windows = WindowManager::Instance();
    Service::Get<IconButtonService>()->DisplayIconButtons(
        windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>(), PopupLocation::Room);
  } else if (item == "pre-level") {
    // The next level's popup with the events' widgets beside it.
    CloseEventPopups(game);
    apps::Player(game).Tap("MetaGameMain/NextLevel");
    apps::Player(game).WaitFor("NivoraPreLevelPopup");
  } else if (item == "how-to-play") {
    Event("lantern")->ShowInfoPopup();
  } else if (item.starts_with("win-")) {
    // Four lanterns lit: the next win lights the fifth, which is a prize.
    const auto lantern = Event("lantern");
    // The progress is added before the level starts, so that the win itself brings the next step:
    // from 4 to 5 for "win-prize", from 1 to 2 for "win-progress".
    lantern->prizeTrackProcessor->AddPrizeTrackProgress(item == "win-prize" ? 4 : 1);
    apps::LevelDriver level(game);
    level.Launch("1");
    AutoPlayerConfig config;
    // Without this the autoplayer would not leave the win popup up, and the wait for it below
    // depends on it.
    config.keepsWinPopup = true;
    level.Play(config);
    apps::Player(game).WaitFor("WinPopup");
    game.StepSeconds(4);
    if (item == "win-prize") {
      // Past the coins: the events' steps play their prizes.
      apps::Player(game).Tap("WinPopup/Scrim");
      apps::Player(game).WaitFor("GrantRewardPopup");
      game.StepSeconds(2);
    }
    return;
  } else if (item == "board-moves") {
    // This exact name is tested ahead of the "board-" prefix, which would match it as well.
    return ShowBoardMoves(game);
  } else if (item.starts_with("board-")) {
    // The notice board on its fourth day: its three notes, one half done or, for "done", finished.
    const auto board = Event("board").As<EventInstanceMatch3Challenge>();
    if (const auto saved = Service::Get<MemoryCard>()->eventsSaveData)
      saved->SetViewedIntro(board->Id());
    board->SetInProgress();
    const auto missions = board->challengeService()->GetActiveMissions();
    for (const auto& mission : missions) mission->SetIntroAsSeen();
    // The first mission alone is moved, and only if there is one: with a total of 10 it stands at
    // 10 for "board-done" and at 5 for the other item.
    if (!missions.empty())
      missions[0]->SetCurrentProgress(item == "board-done" ? missions[0]->GetTotalProgress()
                                                           : missions[0]->GetTotalProgress() / 2);
    if (item == "board-done") board->prizeTrackProcessor->AddPrizeTrackProgress(2);
    board->DisplayPopup();
    if (item == "board-done") {
      // Its buttons are held back while the tick plays and the milestone's prize is given: the
      // board is shown once the player has taken that prize and has the ways on again.
      apps::Player player(game);
      player.WaitFor("GrantRewardPopup");
      game.StepSeconds(2);
      player.Tap("GrantRewardPopup/Scrim");
      // The close button having a point to tap is the sign that the board has its controls back.
      player.WaitUntil("the board's buttons", [] {
        return apps::Onlooker::TapPoint("NivoraEventMatch3Popup/Close").has_value();
      });
    }
    game.StepSeconds(item == "board-done" ? 1.5 : 4);
    return;
  } else if (item.starts_with("end-")) {
    const auto event = Event(item.substr(4));
    if (const auto saved = Service::Get<MemoryCard>()->eventsSaveData)
      saved->SetViewedIntro(event->Id());
    // Some progress is given while the event still runs, then it is ended, and the popup is asked
    // for last so that it shows the end.
    event->prizeTrackProcessor->AddPrizeTrackProgress(2);
    event->EndEvent();
    event->DisplayPopup();
  }
  game.StepSeconds(3);
}

const Registered<Exhibit> kEvents({"events", ListEvents, ShowEvent});

const Registered<WindowStage> kEventPopup({.name = "NivoraEventMatch3Popup", .shownBy = "events"});
const Registered<WindowStage> kPlayLoop({.name = "NivoraEventPlayLoopPopup", .shownBy = "events"});
// The extra-moves screens come up over a level about to be lost, so these two stages name the
// level as their backdrop.
const Registered<WindowStage> kChallengeMoves({.name = "NivoraChallengeExtenderScreen",
                                               .backdrop = Backdrop::level,
                                               .shownBy = "events"});
const Registered<WindowStage> kRaceMoves({.name = "NivoraRaceExtenderScreen",
                                          .backdrop = Backdrop::level,
                                          .shownBy = "race"});

}  // namespace

void LoseTheLastMoveUpToTheEventsOffer(apps::HeadlessGame& game, const char* window) {
  using namespace quillmoor;
  // With one move left, a single best move brings on the offer. The level's lose condition has to
  // be a LoseMoves, and the move must not win the level, or the offer waited for below does not
  // come.
  Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  apps::LevelDriver(game).MakeBestMove();
  apps::Player player(game);
  player.WaitFor("NivoraExtenderScreen/Close");
  player.Tap("NivoraExtenderScreen/Close");
  player.WaitFor(window);
  game.StepSeconds(3);
}

void ShowTheIntroAgain(quillmoor::EventInstanceMatch3& event) {
  using namespace quillmoor;
  // Both the saved flag and the event's own first-run state are set back before the popup is asked
  // for.
  if (const auto saved = Service::Get<MemoryCard>()->eventsSaveData)
    saved->SetEventProgressValue(event.Id(), save::EventsSaveData::INTRO_KEY, false);
  event.SetFirstRun();
  event.DisplayPopup();
}

void PutAwayTheVillagesPopups(apps::HeadlessGame& game) {
  using namespace quillmoor;
  for (int i = 0; i < 4; ++i) {
    // Whatever popup is in front is closed, not only an event's, and at most one in each round.
    // The second after it lets the next one in line open.
    if (const Ref<Window> popup = WindowManager::Instance()->currentPopup)
      WindowManager::Instance()->ClosePopup(popup->windowId);
    game.StepSeconds(1);
  }
}

void ReachTheEvents(apps::HeadlessGame& game, const char* date, int levels, const char* installed) {
  using namespace quillmoor;
  // The pictures show the shipped windows, not those the backend would place around its date.
  engine::Settings::Set("events.rollingWindows", "false");
  // The clock stands at the install day while the home screen is reached and the levels are won,
  // and moves to the event's day only afterwards. With the default install day, the pictures of
  // this exhibit show a player 29 days in.
  WallClock::Set(DateTime::Parse(installed, DateTimeStyle::Universal));
  ReachBackdrop(game, Backdrop::home);
  apps::WinTheFirstLevels(levels);
  const auto card = Service::Get<MemoryCard>();
  card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
  WallClock::Set(DateTime::Parse(date, DateTimeStyle::Universal));
  // The server time is set up anew after the clock has jumped, and before Start is tapped, so that
  // the village is entered on the event's day.
  Service::Get<TimeService>()->InitServerTime();
  apps::Player player(game);
  player.Tap("HomeMain/Start");
  player.WaitFor("MetaGameMain");
  CloseEventPopups(game);
}

}  // namespace harness
