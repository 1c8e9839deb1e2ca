#include "engine/scene/SceneNode.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"
#include "scenarios/events/LiveEventsTest.h"

namespace quillmoor {
namespace {

constexpr char kDuringTheHarvest[] = "2027-01-27T10:00:00Z";

/// A player past the harvest's level, in the village while hampers drop onto the boards.
class HarvestEventTest : public LiveEventsTest {
 protected:
  Shared<EventInstanceMatch3CollectibleSpawner> DuringTheHarvest() {
    ComeBackHavingWon(11, kDuringTheHarvest, "2027-01-20T10:00:00Z");
    return WhenTheEventHasLoaded<EventInstanceMatch3CollectibleSpawner>("the harvest");
  }
  static int HampersOnTheBoard() { return int(FindComponents<CollectibleSpawnerTile>().size()); }
  /// Plays moves of the level, counting the hampers on each board at rest; the most seen.
  int PlayMoves(apps::LevelDriver& level, int moves) {
    int most = 0;
    const auto atRestOrOver = [] {
      const Ref<Match3Manager> manager = Match3Manager::Instance();
      return AutoPlayer::IsLevelAwaitingMove() || manager->logic->hasEnteredWinGameState ||
             manager->gameOver;
    };
    for (int move = 0; move < moves; ++move) {
      Player().WaitUntil("the board at rest", atRestOrOver);
      most = std::max(most, HampersOnTheBoard());
      // Short of the level's end, whose celebration would run for a while.
      const Ref<Match3Manager> manager = Match3Manager::Instance();
      if (manager->logic->hasEnteredWinGameState || manager->gameOver ||
          manager->LoseCondition().As<LoseMoves>()->remainingMoves() < 3)
        return most;
      level.MakeBestMove();
      Game().StepSeconds(1.5);
    }
    Player().WaitUntil("the board at rest", atRestOrOver);
    return std::max(most, HampersOnTheBoard());
  }
};

// Every refill is offered a hamper: at most two lie on the board at once and no more than the
// level's number come; a blacklisted level gets none, even straight after a level that had them.
TEST_F(HarvestEventTest, HampersKeepToTheirLimitsAndNoneComeOnABlacklistedLevel) {
  const auto hamper = DuringTheHarvest();
  ASSERT_TRUE(hamper);
  auto& rules = const_cast<EventDataMatch3CollectibleSpawner&>(
      *hamper->config.As<EventDataMatch3CollectibleSpawner>());
  rules.collectibleSpawnRate = 1;
  rules.spawnRateIncrement = 0;
  rules.maximumSpawnNumber = 4;
  Events()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  level.Start("12");
  ASSERT_TRUE(hamper->CanSpawnCollectiblesInLevel());
  const int most = PlayMoves(level, 20);
  EXPECT_EQ(hamper->collectiblesSpawned(), 4);
  EXPECT_LE(most, 2);
  EXPECT_EQ(hamper->collectiblesOnBoard(), HampersOnTheBoard());

  // The permission of the level before does not carry over to the blacklisted first level.
  level.Start("1");
  EXPECT_FALSE(hamper->CanSpawnCollectiblesInLevel());
  PlayMoves(level, 4);
  EXPECT_EQ(hamper->collectiblesSpawned(), 0);
  EXPECT_EQ(HampersOnTheBoard(), 0);
}

// A hamper broken counts what it holds; a win on the first try counts it twice.
TEST_F(HarvestEventTest, AFirstTryWinCountsTheHampersTwice) {
  const auto hamper = DuringTheHarvest();
  ASSERT_TRUE(hamper);
  hamper->itemsCollectedInRound = 4;
  EXPECT_EQ(hamper->GetProgressMade(), 8);
  hamper->SetLastLevelPlayedCount(2);
  EXPECT_EQ(hamper->GetProgressMade(), 4);
  hamper->SetLastLevelPlayedCount(3);
  EXPECT_EQ(hamper->GetProgressMade(), 4);
  const auto data = hamper->config.As<EventDataMatch3CollectibleSpawner>();
  EXPECT_EQ(data->ArgsAboutToEndMessageBody(0), (std::vector<std::string>{"24", "hampers"}));
  EXPECT_TRUE(data->ArgsAboutToEndMessageBody(2).empty());
}

// In the harvest's popup a chest already filled stays shut; a tap on the next one shows what it
// holds, until the popup closes.
TEST_F(HarvestEventTest, TheNextChestShowsWhatItHoldsAndAFilledOneStaysShut) {
  const auto hamper = DuringTheHarvest();
  ASSERT_TRUE(hamper);
  hamper->prizeTrackProcessor->AddPrizeTrackProgress(12);
  hamper->SetInProgress();
  hamper->DisplayPopup();
  Player().WaitFor("HamperChest(Clone)/Chest");
  Game().StepSeconds(3);
  const auto dots = FindComponents<EventMatch3CollectibleSpawnerEventProgressDot>();
  ASSERT_EQ(dots.size(), 3u);
  const auto tap = [&](std::size_t index) {
    Game().Tap(*Onlooker::PointOf(dots[index]->transform->Find("Chest")->sceneObject));
    Game().StepSeconds(1);
  };
  EXPECT_TRUE(dots[0]->Claimed());
  EXPECT_FALSE(dots[1]->Claimed());
  tap(0);  // The bronze chest, filled at 8.
  EXPECT_FALSE(Onlooker::Reads("x 100")) << "a filled chest stays shut";
  tap(1);  // The silver chest, at 20.
  Player().WaitForText("x 100");
  Player().Tap("NivoraEventMatch3Popup/Close");
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  EXPECT_FALSE(Onlooker::Reads("x 100"));
}

}  // namespace
}  // namespace quillmoor
