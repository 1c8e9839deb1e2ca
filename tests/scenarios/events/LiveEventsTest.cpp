#include "scenarios/events/LiveEventsTest.h"

#include "game/events/winstreak/WinStreakEventPrizeBox.h"
#include "game/events/winstreak/WinStreakEventPrizeTrack.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

// A new player meets the events open to all, and is shut out for good of those of later levels.
TEST_F(LiveEventsTest, APlayerBelowAnEventsLevelIsShutOutOfItForGood) {
  ReachTheWorld();
  EXPECT_TRUE(Lantern());
  EXPECT_FALSE(Events()->GetActiveEventInstance("kite_20261226"));
  EXPECT_TRUE(Saved()->IsComplete("kite_20261226"));
  EXPECT_TRUE(Saved()->IsComplete("streak_20261224"));
}

TEST_F(LiveEventsTest, TheVillageShowsTheIntrosAndTheButtonsAndTheNextStartFindsThemUnderWay) {
  ComeBackHavingWon(4);
  // Two intros fit in the start's budget: the events that end first.
  for (const char* intro : {"Honey Hour", "First Flight"}) {
    Player().WaitFor("NivoraEventMatch3Popup");
    Player().WaitForText(intro);
    Player().Tap("NivoraEventMatch3Popup/Close");
    Player().WaitUntilGone("NivoraEventMatch3Popup");
  }
  Player().WaitFor("EventIcon_Lantern(Clone)");
  for (const char* id : {"honey_20261228", "kite_20261226"}) {
    EXPECT_TRUE(Saved()->GetViewedIntro(id)) << id;
    EXPECT_FALSE(Saved()->GetPlayerEngagementStratificationTier(id).empty()) << id;
    EXPECT_TRUE(
        Events()->GetActiveEventInstance(id)->currentState().Is<Match3InProgressEventState>())
        << id;
  }
  EXPECT_FALSE(Saved()->GetViewedIntro(kLantern));
}

// The fifth lantern is a prize: it is granted once, and the lanterns after it grant nothing more.
TEST_F(LiveEventsTest, TheFifthWinGrantsThePrizeOnce) {
  ComeBackHavingWon(4);
  PassTheIntros();
  const auto lantern = Lantern();
  lantern->prizeTrackProcessor->AddPrizeTrackProgress(4);
  const auto inventory = Service::Get<InventoryService>();
  const int coins = inventory->coins();
  Award(lantern);
  EXPECT_EQ(lantern->prizeTrackProcessor->GetProgressInPrizeTrack(), 5);
  EXPECT_TRUE(lantern->awardedPrizeTrackPrize());
  EXPECT_EQ(inventory->coins(), coins + 150);
  Award(lantern);
  EXPECT_EQ(lantern->prizeTrackProcessor->GetProgressInPrizeTrack(), 6);
  EXPECT_FALSE(lantern->awardedPrizeTrackPrize());
  EXPECT_EQ(inventory->coins(), coins + 150) << "granted once";
}

// The end comes while a popup is open: nothing happens until it closes; then the end shows once
// and the event goes. An event the player made no progress in ends without a word.
TEST_F(LiveEventsTest, TheEndWaitsForTheOpenPopupAndShowsOnceOnlyWhereThePlayerTookPart) {
  ComeBackHavingWon(4);
  PassTheIntros();
  Player().WaitUntil("the room's meter to settle", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Player().Tap("EventIcon_Lantern(Clone)");  // The lantern's intro, now.
  Player().WaitFor("NivoraEventMatch3Popup");
  Player().WaitForText("Lantern Trail");
  Player().Tap("NivoraEventMatch3Popup/Close");
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  Lantern()->prizeTrackProcessor->AddPrizeTrackProgress(3);

  // The kite ends first, with nothing earned in it, and goes without a word.
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
  Player().WaitFor("NivoraSettingsPopup");
  for (const char* id : {"honey_20261228", "streak_20261224"})
    Events()->GetActiveEventInstance(id)->Terminate();
  PassTime(TimeSpan::FromDays(11));  // Past the kite's end.
  Game().PressBack();
  Player().WaitUntilGone("NivoraSettingsPopup");
  Game().StepSeconds(3);
  EXPECT_FALSE(apps::Onlooker::Sees("NivoraEventMatch3Popup"));
  EXPECT_FALSE(Events()->GetActiveEventInstance("kite_20261226"));
  EXPECT_TRUE(Saved()->IsComplete("kite_20261226"));

  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
  Player().WaitFor("NivoraSettingsPopup");
  PassTime(TimeSpan::FromDays(3));  // Past the lantern's end.
  EXPECT_FALSE(apps::Onlooker::Sees("NivoraEventMatch3Popup"));
  ASSERT_TRUE(Lantern());

  Game().PressBack();
  Player().WaitUntilGone("NivoraSettingsPopup");
  Player().WaitForText("The Trail is Lit");
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  Game().StepSeconds(3);
  EXPECT_FALSE(apps::Onlooker::Sees("NivoraEventMatch3Popup")) << "the end shows once";
  EXPECT_FALSE(Lantern());
  EXPECT_TRUE(Saved()->IsComplete(kLantern));
  EXPECT_FALSE(apps::Onlooker::Sees("EventIcon_Lantern(Clone)"));
}

// First-try wins lift kites: the toast follows the second move of a first try and the win counts;
// a level lost and then won counts nothing.
TEST_F(LiveEventsTest, OnlyAFirstTryWinLiftsAKite) {
  ComeBackHavingWon(4);
  PassTheIntros();
  const auto kite =
      Events()->GetActiveEventInstance("kite_20261226").As<EventInstanceMatch3Progression>();
  const auto track = kite->prizeTrackProcessor;
  Player().WaitUntil("the room's meter to settle", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Events()->GetActiveMatch3Events();  // As the pre-level popup does: the events follow the level.
  apps::LevelDriver level(Game());
  level.Start("5");

  for (int move = 0; move < 2; ++move) {
    level.WaitForStableBoard();
    level.MakeBestMove();
    Game().StepSeconds(1.5);
  }
  Player().WaitForText("Win on this try to lift a kite!");
  AutoPlayerConfig autoPlayer;
  ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  Game().StepSeconds(1);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 1);

  level.Start("6");
  level.MakeBestMove();
  level.WaitForStableBoard();
  Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::lost);
  level.Start("6");
  ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  Game().StepSeconds(1);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 1) << "a retry lifts nothing";
  EXPECT_EQ(kite->firstTimeWinAmount, 0);
}

// Two wins in a row bring the second tier's box into the next level, with its moves; a game killed
// after a move of a level ends the streak.
TEST_F(LiveEventsTest, AStreakOfTwoWinsOpensItsBoxInTheNextLevelAndAKilledGameEndsIt) {
  const auto streak = InTheVillageOnTheStreak();
  ASSERT_TRUE(streak);
  Events()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  AutoPlayerConfig autoPlayer;
  for (const char* name : {"7", "8"}) {
    level.Start(name);
    ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
    Game().StepSeconds(1);
  }
  EXPECT_EQ(streak->prizeTrackProcessor->GetProgressInPrizeTrack(), 2);

  level.Launch("9");
  Player().WaitUntil("the level", apps::LevelDriver::IsLevelLoaded);
  const int before = Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->startMoves;
  level.WaitForStableBoard();
  EXPECT_EQ(Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->remainingMoves(),
            before + 3);
  EXPECT_EQ(streak->winStreakPrizeTrackNodeCache->currencyToObtain, 2);

  level.MakeBestMove();
  Game().StepSeconds(1.5);
  EXPECT_EQ(streak->prizeTrackProcessor->GetProgressInPrizeTrack(), 0) << "saved as broken";
  Service::Get<MemoryCard>()->SaveGame(false);
}

/// The bombs resting on the board.
std::vector<Ref<AbstractTile>> BombsOnTheBoard() {
  std::vector<Ref<AbstractTile>> bombs;
  for (const Ref<AbstractTile>& tile : KelvaneUtils::GetSpecialsOnBoard())
    if (tile->tileType == TileTypeAsset::BOMB && tile->IsOnItsPiece()) bombs.push_back(tile);
  return bombs;
}

// Each tier's box brings its moves and its bombs into the level as it starts: the bombs stand on
// the board and go off when tapped, as the bombs of the pre-level boost do.
TEST_F(LiveEventsTest, EachTiersBoxPutsItsMovesAndItsBombsOnTheBoard) {
  const auto streak = InTheVillageOnTheStreak();
  ASSERT_TRUE(streak);
  Events()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  const struct {
    int streak, moves, bombs;
  } tiers[] = {{1, 2, 0}, {2, 3, 1}, {3, 4, 2}, {4, 5, 3}};
  for (const auto& tier : tiers) {
    SCOPED_TRACE(fmt::format("a streak of {}", tier.streak));
    streak->prizeTrackProcessor->ResetProgressInPrizeTrack();
    streak->prizeTrackProcessor->AddPrizeTrackProgress(tier.streak);
    level.Start("9");
    const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
    EXPECT_EQ(moves->remainingMoves(), moves->startMoves + tier.moves);
    EXPECT_EQ(std::ssize(BombsOnTheBoard()), tier.bombs);
  }

  // The last box's bombs go off as any bomb does: a tap spends a move and clears the cells round.
  const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  const int movesLeft = moves->remainingMoves();
  const std::vector<Ref<AbstractTile>> bombs = BombsOnTheBoard();
  ASSERT_FALSE(bombs.empty());
  int destroyed = 0;
  const auto onDestroyed =
      Match3TurnDirector::OnAnyTileDestroyed.AddOwnerless([&](Ref<AbstractTile>) { ++destroyed; });
  level.DoubleTap(bombs.front()->BoardPiece()->BoardPosition);
  level.WaitForStableBoard();
  Match3TurnDirector::OnAnyTileDestroyed.Remove(onDestroyed);
  EXPECT_FALSE(bombs.front().IsReadable() && bombs.front()->IsOnItsPiece()) << "the bomb went off";
  EXPECT_GE(destroyed, 6) << "with the cells round it";
  EXPECT_EQ(moves->remainingMoves(), movesLeft - 1);
}

// A round played on a streak of two tells the collector the bonus of the second box: its extra
// moves count once, whatever their number, and its bomb once.
TEST_F(LiveEventsTest, ARoundOnAStreakReportsTheBonusOfItsBox) {
  const auto streak = InTheVillageOnTheStreak();
  ASSERT_TRUE(streak);
  streak->prizeTrackProcessor->AddPrizeTrackProgress(2);
  TapIntoTheNextLevel();
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  ASSERT_EQ(level.Play().outcome, apps::LevelResult::Outcome::won);
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  Player().WaitUntil("the round's end", [&] { return !collector.Events("RoundEnd").empty(); });
  const Json custom = collector.Events("RoundEnd").back()["event"]["customData"];
  EXPECT_EQ(custom.Get("win_streak_bonus_active").StringOr("(none)"), "2");
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

/// The backend serves the downloaded events' windows around its date; the shipped dates come back
/// afterwards, since the loaded configurations outlive the game.
class ServedEventWindows {
 public:
  ServedEventWindows() { engine::Settings::Set("events.rollingWindows", "true"); }
  ServedEventWindows(const ServedEventWindows&) = delete;
  ServedEventWindows& operator=(const ServedEventWindows&) = delete;
  ~ServedEventWindows() {
    engine::Settings::Set("events.rollingWindows", "false");
    for (const engine::CatalogueEntry* entry : engine::Catalogue::WithLabel("EventConfigs")) {
      const Json shipped = Json::Parse(entry->body)["activeDateTime"];
      if (const auto data = Assets::Find<EventData>(entry->name))
        data->activeDateTime = {shipped["start"].AsString(), shipped["end"].AsString()};
    }
  }
};

/// The first-try-win event of the window that runs, among the downloaded events.
Shared<EventInstance> RunningKite() {
  for (const auto& event : Service::Get<EventService>()->activatedEvents())
    if (event->config->idRoot == "kite") return event;
  return nullptr;
}

// Months after the shipped dates, the first-try-win event runs in a window around the server's
// date, with an id of that window; two weeks later the backend serves the next window.
TEST_F(LiveEventsTest, MonthsLaterTheServerRunsTheDownloadedEventsInWindowsAroundItsDate) {
  const ServedEventWindows served;
  ComeBackHavingWon(4, "2027-06-16T10:00:00Z", "2027-06-01T10:00:00Z");
  Player().WaitFor("NivoraEventMatch3Popup");
  Player().WaitForText("First Flight");
  Player().Tap("NivoraEventMatch3Popup/Close");
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  Player().WaitFor("EventIcon_Kite(Clone)");

  const auto kite = RunningKite();
  ASSERT_TRUE(kite);
  const std::string first = kite->Id();
  EXPECT_NE(first, "kite_20261226");
  EXPECT_TRUE(Saved()->GetViewedIntro(first));
  const DateTime now = Service::Get<TimeService>()->UtcNow();
  const TimeConstraint window = kite->config->activeDateTime;
  EXPECT_TRUE(window.IsInRange(now));
  EXPECT_EQ(window.endTime - window.startTime, TimeSpan::FromDays(14));

  // Two weeks later, in the village, the event ends, the backend serves the window after it, and
  // the next window's event starts, with an id of its own and a button.
  PassTime(TimeSpan::FromDays(14));
  const auto isNext = [&](const Shared<EventInstance>& event) {
    return event->config->idRoot == kite->config->idRoot && event->Id() != first;
  };
  Player().WaitUntil("the next window's event", [&] {
    if (Onlooker::TapPoint("NivoraEventMatch3Popup/Close"))
      Player().Tap("NivoraEventMatch3Popup/Close");
    return std::ranges::any_of(Events()->activatedEvents(), isNext);
  });
  const Json next = Service::Get<PlayFabRequestService>()->eventWindows["Event_FirstFlight"];
  const TimeConstraint after(next["start"].AsString(), next["end"].AsString());
  EXPECT_EQ(after.startTime, window.endTime);
  EXPECT_TRUE(after.IsInRange(Service::Get<TimeService>()->UtcNow()));
  EXPECT_EQ(kite->config->activeDateTime.startTime, after.startTime);
  EXPECT_TRUE(Saved()->IsComplete(first));
  EXPECT_FALSE(Events()->GetActiveEventInstance(first));
  Player().WaitFor("EventIcon_Kite(Clone)");
}

// A window ends while the player is in a level: back in the village its event ends, and the next
// window's event starts.
TEST_F(LiveEventsTest, AWindowThatEndsDuringALevelGivesWayToTheNextWindowsEvent) {
  const ServedEventWindows served;
  ComeBackHavingWon(4, "2027-06-16T10:00:00Z", "2027-06-01T10:00:00Z");
  PassTheIntros();
  const auto backend = Service::Get<PlayFabRequestService>();
  const auto kite = RunningKite();
  ASSERT_TRUE(kite);
  const std::string first = kite->Id();
  Player().WaitUntil("the room's meter to settle", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Events()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  level.Start("5");
  level.WaitForStableBoard();
  PassTime(TimeSpan::FromDays(14));
  Match3Manager::Instance()->logic->ChangeStateToWinGame();
  Player().WaitUntil("the village", [&] {
    for (const char* button : {"NivoraBoostUnlockedPopup/Buy", "Scrim"})
      if (Onlooker::TapPoint(button)) Player().Tap(button);
    return Onlooker::Sees("MetaGameMain");
  });
  Player().WaitUntil("the next window's event", [&] {
    if (Onlooker::TapPoint("NivoraEventMatch3Popup/Close"))
      Player().Tap("NivoraEventMatch3Popup/Close");
    return std::ranges::any_of(Events()->activatedEvents(), [&](const auto& event) {
      return event->config->idRoot == "kite" && event->Id() != first;
    });
  });
  EXPECT_TRUE(Saved()->IsComplete(first));
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// The lantern's content comes down first; a download slower than two seconds ends the event and
// leaves the village free, and the next update, with the download quick again, brings the event
// back with its progress.
TEST_F(LiveEventsTest, ASlowDownloadEndsTheEventAndTheNextUpdateBringsItBackWithItsProgress) {
  engine::Settings::Set("content.remoteLabels", "lantern-extras");
  AddContent(
      R"({"text": "LanternExtras", "labels": ["lantern-extras"], "body": "paper and wicks"})");
  ComeBackHavingWon(4);
  PassTheIntros();
  Player().WaitUntil("the room's meter to settle", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Lantern()->prizeTrackProcessor->AddPrizeTrackProgress(3);
  const auto data = Lantern()->config.As<EventDataMatch3>();
  data->eventAssetLabel = "lantern-extras";
  Lantern()->Terminate();
  ASSERT_FALSE(Lantern());

  local::Server& server = local::LocalServices::Current().GetServer();
  server.InjectFault("content.*", local::Fault::Delay(5));
  Events()->UpdateEvents();
  Game().StepSeconds(3);
  EXPECT_FALSE(Lantern()) << "ended by the slow download";
  EXPECT_EQ(InputManager::Instance()->State, InputManagerState::WaitingForInput);
  EXPECT_FALSE(Saved()->IsComplete(kLantern));

  server.ClearFaults();
  Game().StepSeconds(4);     // The slow answer comes in the end.
  Events()->UpdateEvents();  // It starts, and downloads in time.
  // As the village does on its way in: the events move on once they have loaded.
  Player().WaitUntil("the lantern again", [] {
    return Events()->AreEventsDoneLoading() && Lantern() && Lantern()->isEventLoaded();
  });
  EXPECT_EQ(Lantern()->prizeTrackProcessor->GetProgressInPrizeTrack(), 3) << "with its progress";
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// While the honey hour runs, bought extra moves are the event's: ten on each offer but the last,
// and twenty on the last.
TEST_F(LiveEventsTest, TheHoneyHourGivesTenExtraMovesAndTwentyOnTheLastOffer) {
  ComeBackHavingWon(4);
  PassTheIntros();
  Player().WaitUntil("the room's meter to settle", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });
  Service::Get<InventoryService>()->SetCoins(20000);
  Events()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  level.Start("5");
  const auto moves = [] { return Match3Manager::Instance()->LoseCondition().As<LoseMoves>(); };
  for (const int bought : {10, 10, 20}) {
    level.WaitForStableBoard();
    moves()->SetRemainingMoves(1);
    level.MakeBestMove();
    Player().WaitFor("NivoraExtenderScreen/PlayOn");
    Player().Tap("NivoraExtenderScreen/PlayOn");
    Player().WaitUntilGone("NivoraExtenderScreen");
    level.WaitForStableBoard();
    EXPECT_EQ(moves()->remainingMoves(), bought);
  }
}

// The streak's popup lines up a box for each tier of its track in its row of tiers.
TEST_F(LiveEventsTest, TheStreaksPopupLinesUpABoxForEachTier) {
  const auto streak = InTheVillageOnTheStreak();
  ASSERT_TRUE(streak);
  int tiers = 0;
  for (const auto& node : streak->prizeTrackProcessor->GetPrizeTrackNodes())
    if (const auto tier = node.As<WinStreakEventPrizeTrackNode>();
        tier && tier->tierPopupIconPrefab)
      ++tiers;
  ASSERT_GT(tiers, 1);
  streak->DisplayPopup();
  Player().WaitFor("NivoraEventMatch3Popup");
  Game().StepSeconds(1);
  int boxes = 0;
  for (const auto& box : FindComponents<WinStreakEventPrizeBox>())
    boxes += box->transform->Parent() && box->transform->Parent()->Name() == "Tiers";
  EXPECT_EQ(boxes, tiers);
}

// Before the honey hour, an event of the main map counts the main map's levels: the village's play
// button plays the main map's next level, and its progress stays the main map's.
TEST_F(LiveEventsTest, ThePlayButtonPlaysTheMainMapWhileItsEventsCountNoLevelsOfTheirOwn) {
  ComeBackHavingWon(4, "2026-12-27T12:00:00Z");
  const auto kite = WhenTheEventHasLoaded<EventInstanceMatch3Progression>("the kite");
  ASSERT_FALSE(Events()->GetActiveEventInstance("honey_20261228"));
  EXPECT_EQ(kite->mapName(), QuillmoorConstants::PRIMARY_MAP_NAME);
  EXPECT_EQ(kite->nextLevelNumber(), 5);
  EXPECT_EQ(kite->numLevels(),
            LevelDataController::GetCoreLevelsCount(GameManager::Instance()->mapConfig,
                                                    QuillmoorConstants::PRIMARY_MAP_NAME));
  EXPECT_GT(kite->numLevels(), 5);
  if (const auto mode = Events()->GetFirstActiveEventInstanceThatUsesNormalPlayButton())
    EXPECT_TRUE(mode->HasLevelsToPlay()) << mode->Id();
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().WaitForText("Level 5");
}

}  // namespace
}  // namespace quillmoor
