/*
 * Plays best moves until a goal of pipes is full and checks how many the spawners let in. The
 * supply is worked out as the level starts, then the pipes on the board are counted after every
 * settled move.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

using PipeSupplyTest = LevelTest;

int PipesOnBoard() {
  // The type is looked up by name, so the count does not depend on its number.
  const int pipe = TileTypeAsset::Current()->GetTileByName("Pipe");
  int pipes = 0;
  for (const auto& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard())
    pipes += tile->tileType == pipe;
  return pipes;
}

/// content/levels/tests/pipe-supply.level: a goal of 20 pipes, 5 of them on the board, and the
/// board's spawners allowed 4 on the board at once.
TEST_F(PipeSupplyTest, TheGoalLessWhatLiesOnTheBoardComesInAndNeverAboveTheMost) {
  StartLevel("pipe-supply");
  const auto supply = FindComponent<SpecificTileSpawnerController>();
  ASSERT_TRUE(supply);
  EXPECT_EQ(supply->totalTilesToSpawn, 15) << "20 asked for, 5 on the board";
  EXPECT_EQ(supply->maxTilesOnBoard, 4);
  EXPECT_EQ(PipesOnBoard(), 5);

  const auto goal = FindComponent<WinCollectTiles>();
  ASSERT_TRUE(goal);
  const auto pipes = goal->destroyTiles.front();
  int most = 0;
  // The level opens with 5 pipes, already above the limit of 4. The highest count is recorded only
  // once the board has been down to 4 or fewer, or the opening 5 would fail the check.
  bool belowTheMost = false;
  for (int move = 0; move < 40 && pipes->current < pipes->numberRequired; ++move) {
    Level().MakeBestMove();
    try {
      Level().WaitForStableBoard();
    } catch (const std::exception&) {
      if (pipes->current < pipes->numberRequired) throw;  // A won level waits for no move.
    }
    const int onBoard = PipesOnBoard();
    belowTheMost = belowTheMost || onBoard <= 4;
    if (belowTheMost) most = std::max(most, onBoard);
  }
  ASSERT_EQ(pipes->current, 20) << "the level is won on the pipes that came in";
  EXPECT_LE(most, 4);
  EXPECT_GT(most, 0) << "pipes did come in";
  // The 5 from the start and the 15 spawned make up the 20 collected, so one pipe left over would
  // mean one too many came in.
  EXPECT_EQ(PipesOnBoard(), 0) << "15 came in, and not one more";
}

}  // namespace
