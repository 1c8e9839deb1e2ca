/*
 * Checks how a level's goals are counted and shown, and how its moves or time run out and are
 * topped up. The helpers look at the running level: its first goal, its limit, and the text of the
 * view that belongs to that goal. Some tests make a single move and listen to callbacks, others
 * let the auto player finish the level. Where a test changes content, spawn entries or the level
 * cap, it does so before the step that reads them.
 */
#include "engine/reflect/Codec.h"
#include "game/config/global/GlobalConfig.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/special/SequenceWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class GoalsTest : public LevelTest {
 protected:
  static Ref<AbstractWinCondition> Goal() {
    return Manager()->WinConditions()->GetWinConditions().at(0);
  }
  static Ref<AbstractLoseCondition> Limit() { return Manager()->LoseCondition(); }
  // Finds the view by the goal it is bound to, as a level may show several. The text for a missing
  // view makes a failed comparison explain itself.
  static std::string Shown() {
    for (const auto& view : FindComponents<ObjectiveInfoView>()) {
      if (view->objectiveWinCondition == Goal()) return view->objectiveText();
    }
    return "no display";
  }
  // Unlimited moves make the answer depend on whether the goals can be met, not on how well the
  // auto player spends its moves.
  bool Wins() {
    AutoPlayerConfig player;
    player.movesType = AutoPlayerConfig::MovesType::Unlimited;
    return Level().Play(player).outcome == apps::LevelResult::Outcome::won;
  }
};

TEST_F(GoalsTest, ATileCountsWhenItsFlierLands) {
  StartLevel("collect-ten");
  EXPECT_EQ(Shown(), "10");
  int launched = 0;
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(Goal(), [&] { ++launched; });
  Level().Swap({5, 2}, {5, 3});
  ASSERT_TRUE(StepUntil([&] { return launched >= 3; }));
  // At least three tiles have taken off, but none counts before it lands.
  EXPECT_EQ(Goal()->GetCollectedCount(), 0);
  Level().WaitForStableBoard();
  EXPECT_EQ(Goal()->GetCollectedCount(), launched);
  // With three fliers landed, for example, the display goes from 10 to 7.
  EXPECT_EQ(Shown(), std::to_string(10 - launched));
  EXPECT_TRUE(Wins());
  // Ten in all: no tile flies to the display beyond those the goal needs.
  EXPECT_EQ(launched, 10);
}

TEST_F(GoalsTest, TheDisplayCountsAllBoardsAndTheMovesCarryOver) {
  StartLevel("two-boards");
  EXPECT_EQ(Shown(), "15");
  int onSecondBoard = 0, movesLeft = 0;
  // Added once the first board is running, so it hears the start of the second. The display goes
  // from 15 to 5 there, which leaves 10 as the first board's share however many tiles were matched
  // on it.
  Match3Logic::OnStartGame.Add(Manager(), [&] {
    EXPECT_EQ(Shown(), "5") << "The first board's surplus does not count.";
    onSecondBoard = Goal()->GetObjectivesLeft();
    movesLeft = Limit()->NumberOfUnitsUntilLoseCondition();
  });
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
  EXPECT_EQ(onSecondBoard, 5);
  // The moves spent on the first board are not given back at the start of the second.
  EXPECT_LT(movesLeft, 30);
}

TEST_F(GoalsTest, TheLastMoveLocksInputAndLosesOnceTheBoardHasSettled) {
  StartLevel("first-ripples");
  Limit()->SetNumberOfUnitsUntilLoseCondition(1);
  Manager()->logic->LeaveConditions();
  bool lost = false;
  // Takes the board's state at the moment of the check, so a check made while pieces still move
  // leaves this false.
  Limit()->OnLoseChecked.Add(Manager(), [&] { lost = Manager()->logic->IsBoardStable(); });
  Level().MakeBestMove();
  ASSERT_TRUE(StepUntil([] { return Limit()->NumberOfUnitsUntilLoseCondition() == 0; }));
  // Between the last move and the settling of the board, input is already locked but the level is
  // not yet lost.
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());
  EXPECT_FALSE(lost);
  ASSERT_TRUE(StepUntil([&] { return lost; }, 30));

  Limit()->GrantExtenderUnits(5);
  EXPECT_EQ(Limit()->NumberOfUnitsUntilLoseCondition(), 5);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
}

TEST_F(GoalsTest, TimeRunsOutAndCanBeBought) {
  StartLevel("timed");
  Limit()->SetNumberOfUnitsUntilLoseCondition(2);
  Manager()->logic->LeaveConditions();
  bool lost = false;
  Limit()->OnLoseChecked.Add(Manager(), [&] { lost = true; });
  // Just short of the 2 seconds that were set; the 3 that follow go well past them.
  StepSeconds(1.9);
  EXPECT_FALSE(lost);
  StepSeconds(3);
  EXPECT_TRUE(lost);
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());

  Limit()->GrantExtenderUnits(15);
  EXPECT_EQ(Limit()->NumberOfUnitsUntilLoseCondition(), 15);
  // The time was used up, so the 15 bought are both all that is left and all that was granted.
  EXPECT_EQ(Limit()->ExtenderUnitsGranted(), 15);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
}

TEST_F(GoalsTest, EveryLayerOfEveryStackCounts) {
  // Has to be there before the level starts, so that its stacks can find the item by its name.
  AddContent(R"({"asset": "EditorLayeredItemInfo", "type": "EditorLayeredItemInfo", "items": [
    {"Name": "Leaves", "ObjectiveSprite": "objective_quilts", "collectionAnimationType": "Flyer"}]})");
  StartLevel("layer-stacks");
  EXPECT_EQ(Shown(), "5");
  EXPECT_TRUE(Wins());
}

// Runs the same check once for each level named in the list below; another kind of goal needs only
// its level's name there.
class GoalKindTest : public GoalsTest, public testing::WithParamInterface<std::string> {};

TEST_P(GoalKindTest, ItReportsItsStatusAndCanBeMet) {
  StartLevel(GetParam());
  EXPECT_FALSE(Goal()->winConditionStatus().empty());
  // Nothing has been matched yet, so a goal that reports progress here has started with a wrong
  // count.
  EXPECT_EQ(Goal()->CalculateObjectiveProgress(), 0);
  EXPECT_TRUE(Wins());
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalKindTest,
                         testing::Values("steps", "match-sequence", "either-or"));

/// A sequence of three targets drawn from a level whose spawner offers only the given entries.
class SequenceColoursTest : public GoalsTest {
 protected:
  // The order matters: the template comes before the level, the spawn entries are cut down once
  // the level runs, and only then does InitComponent set up the sequence from them. The goal
  // returned is a new one made from the template, not the level's own, and keep has to change the
  // entries in place.
  Ref<SequenceWinCondition> DrawWith(const std::function<void(RuleEntryList&)>& keep) {
    AddContent(R"({"template": "ThreeCalls", "components": {"SequenceWinCondition": {
      "_randomColorsSequence": [{"matchSize": 4, "repetitions": 3}]}}})");
    StartLevel("match-sequence");
    keep(GameManager::Instance()
             ->dynamicDifficultyController->GetDynamicDifficultySpawnRule()
             ->ruleEntries);
    const Ref<SequenceWinCondition> goal =
        Instantiate(Assets::Get<SceneObject>("ThreeCalls"))->GetComponent<SequenceWinCondition>();
    goal->InitComponent();
    return goal;
  }
};

TEST_F(SequenceColoursTest, ALoneColourIsCalledAgainAndAgain) {
  int lone = 0;
  const Ref<SequenceWinCondition> goal = DrawWith([&](RuleEntryList& entries) {
    // Only the second entry stays, so all three draws have to give its colour, even though that
    // repeats the one before.
    entries = {entries.at(1)};
    lone = entries.front()->color;
  });
  // The doubled braces are how fmt writes a single one; only the empty pair takes the colour.
  const std::string target = fmt::format(R"({{"color": {}, "matchSize": 4}})", lone);
  EXPECT_EQ(engine::ToJson(*goal)["_sequence"],
            Json::Parse(fmt::format("[{0}, {0}, {0}]", target)));
}

TEST_F(SequenceColoursTest, NoColourToDrawIsReportedAndWaitsForNothing) {
  ExpectError("finds no colour that the level spawns");
  // The error does not cut the sequence short: its three repetitions still count.
  EXPECT_EQ(DrawWith([](RuleEntryList& entries) { entries.clear(); })->TotalMatchsToDo(), 3);
}

TEST_F(GoalsTest, OnlyTheMainMapEndsAtTheLevelCap) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return GameManager::isReady; }, 60));
  const Shared<LevelsJson> list = GameManager::Instance()->mapConfig;
  // The third level has index 2. Its file name has to be read before the cap is set, because
  // afterwards the lookup finds nothing.
  const std::string third =
      LevelDataController::GetLevelNodeInfoFromMap(list, "Primary", 2)->filename;
  GameManager::Instance()->globalConfig->maxLevels = 2;
  EXPECT_EQ(LevelDataController::GetPrimaryMapLevelsCount(list), 2);
  EXPECT_FALSE(LevelDataController::GetLevelNodeInfoFromMap(list, "Primary", 2));
  // The level is still in the list, but beyond the cap of 2 the main map gives no index for it.
  EXPECT_EQ(LevelDataController::GetLevelNumberIndexFrom(list, third, "Primary"), -1);
  // Another map keeps more levels than the cap allows, as the cap is for the main map alone.
  EXPECT_GT(LevelDataController::GetCoreLevelsCount(list, "Tests"), 2);
  // Going back from the main map leads round to the end of the list.
  EXPECT_EQ(LevelDataController::GetPreviousMapName(list, "Primary"), list->maps.back()->mapName);
}

}  // namespace
