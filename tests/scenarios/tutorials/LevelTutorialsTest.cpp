/*
 * Plays levels that have a tutorial and checks what the board allows meanwhile, what the scrim
 * shows and what the save remembers. Starting a level starts its tutorial, under a trigger made of
 * the level's id and the LevelId type, unless the save already lists it. A tutorial followed to
 * its end is recorded and not given again; one cut short by a loss or by leaving the level is not
 * recorded. Either way the board, the scrim and the buttons must be let go.
 */
#include "engine/ui/graphics/Image.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

class LevelTutorialsTest : public TutorialsTest {
 protected:
  // Returns with the first step's text up and the board still limited to the scripted swap.
  void StartTheFirstLevel() {
    StartLevel("first-ripples");
    WaitForTutorialText("tutorial_first_swap");
  }
  /// The scripted row: the red above comes down between the two reds.
  void MakeTheScriptedSwap() {
    // Cells are given as row, then column: the piece in row 2 moves down to row 3, both in column
    // 3.
    Swap({2, 3}, {3, 3});
    WaitForTutorialText("tutorial_first_swap_done");
    const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
    ASSERT_TRUE(canvas);
    // The alpha is compared exactly, so the scrim gets time to finish darkening.
    Game().StepSeconds(1.5);
    EXPECT_EQ(canvas->scrimImage()->color.a, canvas->startingAlpha()) << "the praise darkens it";
    Player().Tap("Continue");
    WaitForTheTutorialsEnd();
  }
};

TEST_F(LevelTutorialsTest, TheFirstLevelAllowsOnlyTheScriptedSwapAndIsNotTaughtAgain) {
  PlayAnEarlierStart([this] {
    StartTheFirstLevel();
    EXPECT_TRUE(Loader()->isRunningTutorial());
    EXPECT_TRUE(GameManager::Instance()->scrimSystem->hasActiveScrim());
    // Every piece but the one to move, and the one it swaps with, refuses a drag.
    EXPECT_FALSE(TileAt({3, 2})->IsUserMoveable());
    EXPECT_FALSE(TileAt({0, 0})->IsUserMoveable());
    EXPECT_TRUE(TileAt({2, 3})->IsUserMoveable());
    const auto before = Rows();
    // A swap away from the scripted one must leave the board as it was and cost no move: 20 remain
    // here, and 19 after the scripted swap.
    Level().Swap({3, 2}, {4, 2});
    Game().StepSeconds(1);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition(), 20);

    MakeTheScriptedSwap();
    EXPECT_EQ(Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition(), 19);
    ExpectNothingHeld();
    EXPECT_TRUE(TileAt({0, 0})->IsUserMoveable()) << "the board is free again";
    // The save lists a trigger as its id and type joined by a hyphen.
    EXPECT_TRUE(
        std::ranges::count(Saved()->GetExecutedTutorialTriggers(), "first-ripples-LevelId"));
    // The second start below relies on this record, so it is saved before the first start ends.
    Service::Get<MemoryCard>()->SaveGame(true);
  });
  StartLevel("first-ripples");
  Game().StepSeconds(2);
  EXPECT_FALSE(Loader()->isRunningTutorial());
  EXPECT_TRUE(Saved()->HasExecutedTrigger("first-ripples", Type::LevelId));
}

TEST_F(LevelTutorialsTest, ALossEndsTheTutorialFreesEverythingAndIsNotRecorded) {
  StartTheFirstLevel();
  LoseTheLevelAndExpectItsTutorialUnrecorded("first-ripples");
}

TEST_F(LevelTutorialsTest, ALossAfterAnEarlierTutorialHasCompletedStillEndsTheNext) {
  StartTheFirstLevel();
  MakeTheScriptedSwap();
  // With the record cleared, the same tutorial can run a second time in the same level. The loss
  // must end this second run too, although the first has already completed.
  Saved()->ResetExecutedTutorial("first-ripples", Type::LevelId);
  Loader()->LoadTutorial("first-ripples", Type::LevelId);
  Game().StepSeconds(1);
  ASSERT_TRUE(Loader()->isRunningTutorial());
  Manager()->logic->ChangeStateToLoseGame();
  Game().StepSeconds(1);
  ExpectNothingHeld();
}

TEST_F(LevelTutorialsTest, ALevelLeftDuringItsTutorialEndsItUnrecordedAndItStartsAgain) {
  StartTheFirstLevel();
  StartLevel("lily-pond");  // The scene of the first level goes, and its tutorial with it.
  Game().StepSeconds(1);
  ExpectNothingHeld();
  EXPECT_FALSE(Saved()->HasExecutedTrigger("first-ripples", Type::LevelId));
  // Nothing was recorded when the level was left, so its tutorial is due again from the first
  // step.
  StartTheFirstLevel();
  EXPECT_TRUE(Loader()->isRunningTutorial());
}

TEST_F(LevelTutorialsTest, TheHollowTeachesABombAndItsDoubleTap) {
  StartLevel("hazel-hollow");
  WaitForTutorialText("tutorial_first_bomb");
  // The piece goes one column to the left within row 5, and the bomb forms in the cell it moves
  // to.
  Swap({5, 5}, {5, 4});
  WaitForTutorialText("tutorial_first_bomb_tap");
  ASSERT_EQ(TileAt({5, 4})->tileType, 1) << "a bomb stands where the yellow went";
  // The board stays locked between the two steps, so the double tap on the bomb is the way on.
  EXPECT_FALSE(TileAt({0, 0})->IsUserMoveable());
  DoubleTap({5, 4});
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("hazel-hollow", Type::LevelId));
}

TEST_F(LevelTutorialsTest, TheLeavesShowThroughTheScrimWhileTheyAreTaught) {
  StartLevel("autumn-path");
  WaitForTutorialText("tutorial_leaves");
  const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
  ASSERT_TRUE(canvas);
  // The leaves lie in rows 2 to 4, columns 1 to 5.
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 7; ++col) {
      const bool leaves = row >= 2 && row <= 4 && col >= 1 && col <= 5;
      // The call answers true for the tiles being taught, 3 rows of 5, and false for the other 34
      // of the 49.
      EXPECT_EQ(canvas->IsTileCurrentlyScrimmed({row, col}), leaves) << row << "," << col;
    }
  }
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
}

TEST_F(LevelTutorialsTest, TheIcePickIsLiftedUsedForFreeAndPutBack) {
  Boot();
  const auto card = Service::Get<MemoryCard>();
  card->planetProgression->AddProgression("Primary", "levelNodes");
  // Levels 0 to 5 are entered in the save before the level starts.
  for (int level = 0; level < 6; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
  // Counted before the tutorial, so that an equal count afterwards shows the pick used was free.
  const int picks = Service::Get<InventoryService>()->GetBoostQuantity("IcePick")->boostCount;
  StartLevel("kite-hill");
  WaitForTutorialText("tutorial_ice_pick");
  const Ref<SceneObject> button = Onlooker::Find("IcePick").front();
  // Being lifted means sitting under the scrim's canvas in the scene tree. The same check serves
  // again at the end, when the button must have left it.
  const auto lifted = [&] { return bool(button->GetComponentInParent<ScrimCanvas>()); };
  Player().WaitUntil("the ice pick above the scrim", lifted);
  Player().Tap("IcePick");
  WaitForTutorialText("tutorial_ice_pick_use");
  Level().Tap({4, 4});
  WaitForTheTutorialsEnd();
  Level().WaitForStableBoard();
  ExpectNothingHeld();
  EXPECT_EQ(Service::Get<InventoryService>()->GetBoostQuantity("IcePick")->boostCount, picks);
  EXPECT_FALSE(lifted());
  EXPECT_EQ(button->transform->Parent()->sceneObject->Name(), "Boosts");
  // The parent alone would not show a button put back at the wrong place in its column.
  EXPECT_EQ(button->transform->SiblingIndex(), 0) << "first of its column, as it was";
}

}  // namespace
}  // namespace quillmoor
