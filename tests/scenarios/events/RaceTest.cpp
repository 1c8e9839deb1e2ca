#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/race/EventMatch3RaceSkinData.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/services/analytics/ZuraService.h"
#include "scenarios/events/LiveEventsTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

constexpr char kDuringTheRace[] = "2027-01-13T10:00:00Z";

/// A player past the race's level, in the village while the letter race runs.
class RaceTest : public LiveEventsTest {
 protected:
  Shared<EventInstanceMatch3Race> InTheVillageDuringTheRace() {
    ComeBackHavingWon(9, kDuringTheRace, "2027-01-01T10:00:00Z");
    // Whatever else greets the player first is put away, up to the race's intro.
    const char* intro =
        "Win levels to gather wax seals from the board. Deliver more than your neighbours before "
        "the race ends!";
    PutAwayPopupsUntil("the race's intro", [&] { return Onlooker::Sees(intro); });
    Player().Tap("NivoraEventMatch3Popup/Close");
    Player().WaitUntilGone("NivoraEventMatch3Popup");
    Player().WaitUntil("the room's meter to settle", [] {
      return InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    return Events()->GetActiveEventOfGivenType<EventInstanceMatch3Race>(true);
  }

  /// Plays a level whose every new piece carries a seal, with one move; the seals it broke.
  int StartWithSealsAndMove(apps::LevelDriver& level, const char* name) {
    Events()->GetActiveMatch3Events();  // As the pre-level popup does.
    level.Start(name);
    level.WaitForStableBoard();
    level.MakeBestMove();
    level.WaitForStableBoard();
    return Events()->GetActiveEventOfGivenType<EventInstanceMatch3Race>()->itemsCollectedInRound;
  }
  /// Back to the village through the win popup and what follows it.
  void BackToTheVillage() {
    Player().Tap("WinPopup/Scrim");
    Player().WaitUntil("the village", [&] {
      const Ref<WindowManager> windows = WindowManager::Instance();
      const std::string popup = windows->currentPopup ? windows->currentPopup->windowId : "";
      if (popup == "NivoraBoostUnlockedPopup") Player().Tap("NivoraBoostUnlockedPopup/Buy");
      if (popup == "GrantRewardPopup") Game().Tap({200, 300});
      return windows->currentWindow && windows->currentWindow->windowId == "MetaGameMain";
    });
  }
};

// The seals of a won level reach the leaderboard, fly to the race's button and open the race's
// start; those of a lost level are lost.
TEST_F(RaceTest, TheSealsOfAWonLevelCountAndThoseOfALostOneDoNot) {
  const auto race = InTheVillageDuringTheRace();
  ASSERT_TRUE(race);
  EXPECT_EQ(race->raceSkinData()->characterSprites().size(), 5u);
  race->eventDataMatch3Race->chanceToSpawnCollectionTile = 1;
  apps::LevelDriver level(Game());

  const int lost = StartWithSealsAndMove(level, "10");
  EXPECT_GT(lost, 0);
  const int listeners = Match3TurnDirector::OnAnyTileDestroyed.Count();
  Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  AutoPlayerConfig autoPlayer;
  ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::lost);
  EXPECT_EQ(race->totalItemsCollected(), 0) << "a lost level's seals are lost";
  EXPECT_FALSE(
      race->GetEventProgressValue<bool>(EventInstanceMatch3Race::EVENT_STARTED_KEY, false));

  const int won = StartWithSealsAndMove(level, "10");
  ASSERT_GT(won, 0);
  EXPECT_EQ(Match3TurnDirector::OnAnyTileDestroyed.Count(), listeners)
      << "a seal counts once in the level after a lost one";
  Match3Manager::Instance()->logic->ChangeStateToWinGame();
  Player().WaitUntil("the level's end", [&] { return race->totalItemsCollected() > 0; });
  const int total = race->totalItemsCollected();
  EXPECT_GE(total, won);
  EXPECT_EQ(total, race->itemsCollectedInRound) << "the won level's seals, and none of the lost";
  EXPECT_TRUE(race->GetEventProgressValue<bool>(EventInstanceMatch3Race::EVENT_STARTED_KEY, false));

  // Back in the village the seals fly in, the race says how it is played, then its leaderboard.
  BackToTheVillage();
  Player().WaitForText("How to Race");
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitForText(std::to_string(total));
  EXPECT_TRUE(Onlooker::Sees("RaceLine_Player(Clone)"));
  EXPECT_EQ(race->GetEventProgressValue<int>("viewedRewardProgress", 0), total);
  EXPECT_TRUE(race->GetEventProgressValue<bool>(
      EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, false));
}

// Hours away let the opponents catch up, one step an hour; the end grants the prize of the place
// once, and the race goes.
TEST_F(RaceTest, OpponentsCatchUpWhileAwayAndTheEndGrantsThePlacesPrizeOnce) {
  const auto race = InTheVillageDuringTheRace();
  ASSERT_TRUE(race);
  race->AddProgressCurrency(3);
  race->SetEventProgressValue(EventInstanceMatch3Race::EVENT_STARTED_KEY, true);
  race->SetOpponentsLastUpdateTime(Service::Get<TimeService>()->UtcNow());
  const DateTime start = race->opponentsLastUpdateTime();
  std::vector<int> before;
  for (const auto& opponent : race->eventDataMatch3Race->raceOpponents)
    before.push_back(race->GetScoreForOpponent(*opponent));

  PassTime(TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30));
  Task<> check = race->CheckForOpponentScoreUpdates({});
  ASSERT_TRUE(Game().StepUntil([&] { return check.IsDone(); }, 5));
  const auto& opponents = race->eventDataMatch3Race->raceOpponents;
  for (std::size_t i = 0; i < opponents.size(); ++i)
    EXPECT_GT(race->GetScoreForOpponent(*opponents[i]), before[i]) << i;
  EXPECT_EQ(race->opponentsLastUpdateTime(), start + TimeSpan::FromHours(5))
      << "five steps, one for each hour";

  // Days later the race is over; with three seals the player is last.
  const auto inventory = Service::Get<InventoryService>();
  const int coins = inventory->coins();
  PassTime(TimeSpan::FromDays(13));
  Player().WaitForText("The Race is Over");
  EXPECT_EQ(race->GetLeaderboardRank(), 5);
  const auto state = Service::Get<ZuraService>()->GetPlayerState();
  EXPECT_EQ((*state->customStates).at("race_event_rank").value_or(""), "5");
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitFor("GrantRewardPopup");
  Game().StepSeconds(3);
  Game().Tap({200, 300});
  Player().WaitUntilGone("GrantRewardPopup");
  Game().StepSeconds(2);
  EXPECT_EQ(inventory->coins(), coins + 50) << "the last place's prize";
  EXPECT_TRUE(Saved()->IsRewardGiven(race->Id()));
  EXPECT_FALSE(Events()->GetActiveEventInstance(race->Id()));

  Events()->UpdateEvents();
  Game().StepSeconds(3);
  EXPECT_FALSE(Onlooker::Sees("NivoraEventMatch3Popup"));
  EXPECT_EQ(inventory->coins(), coins + 50) << "granted once";
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// A level about to be lost with seals gathered: after the usual offer is declined, the race's own
// extra-moves screen shows the seals that would be lost.
TEST_F(RaceTest, ALostLevelWithSealsOffersTheRacesExtraMoves) {
  const auto race = InTheVillageDuringTheRace();
  ASSERT_TRUE(race);
  race->eventDataMatch3Race->chanceToSpawnCollectionTile = 1;
  apps::LevelDriver level(Game());
  const int seals = StartWithSealsAndMove(level, "10");
  ASSERT_GT(seals, 0);
  Match3Manager::Instance()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  level.MakeBestMove();
  Player().WaitFor("NivoraExtenderScreen/Close");
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitFor("NivoraRaceExtenderScreen");
  EXPECT_FALSE(Onlooker::Sees("NivoraEventExtenderScreen"))
      << "the race's screen, not the generic one";
  Player().WaitForText(std::to_string(race->itemsCollectedInRound));
}

// A tap on a place's chest shows what it holds, and another puts it away. A place whose prize is
// plain coins has no chest to open.
TEST_F(RaceTest, APlacesChestShowsWhatItHoldsUntilTheNextTap) {
  const auto race = InTheVillageDuringTheRace();
  ASSERT_TRUE(race);
  race->SetEventProgressValue(EventInstanceMatch3Race::EVENT_STARTED_KEY, true);
  race->SetEventProgressValue(EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, true);
  race->SetInProgress();
  race->DisplayPopup();
  Player().WaitFor("RaceLine(Clone)/Chest");
  Game().StepSeconds(2);
  const auto board = Onlooker::Find("NivoraEventMatch3Popup").front()->transform;
  EXPECT_EQ(
      std::ranges::count_if(FindComponents<PrizeChestScreenToolTip>(),
                            [&](const auto& tip) { return tip->transform->IsChildOf(board); }),
      3)
      << "the three podium chests";
  EXPECT_FALSE(Onlooker::Reads("x 250"));

  Player().Tap("RaceLine(Clone)/Chest");  // The winner's.
  Player().WaitForText("x 250");
  EXPECT_TRUE(Onlooker::Sees("NivoraEventMatch3Popup")) << "the popup stays";
  Player().WaitUntil("the tap reported", [] {
    return CollectorHas("GameInteraction", [](const engine::Json& event) {
      return event["featureId"].ToString() == "prize_tooltip";
    });
  });

  Player().Tap("RaceLine(Clone)/Chest");
  Player().WaitUntil("the bubble put away", [] { return !Onlooker::Reads("x 250"); });
  EXPECT_TRUE(Onlooker::Sees("NivoraEventMatch3Popup"));
}

}  // namespace
}  // namespace quillmoor
