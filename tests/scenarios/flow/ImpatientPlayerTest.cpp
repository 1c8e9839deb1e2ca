/*
 * Drives a level with random swipes and double taps, one between every two steps, without waiting
 * for falls or effects to end. Afterwards the board must settle and pass the inspector, and the
 * units spent must show that touches did get through.
 */
#include <random>

#include "game/match3/board/GameBoard.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// People do not wait for the board: they swipe and tap while tiles fall and effects run.
class ImpatientPlayerTest : public LevelTest, public testing::WithParamInterface<std::string> {
 protected:
  void TouchSomewhere() {
    const Ref<GameBoard> board = Manager()->gameBoard();
    // Leaving out the last row and column keeps the neighbour below on the board: with 9 rows,
    // from.row is 0 to 7 and to.row at most 8.
    const Cell from{Below(board->numRows - 1), Below(board->numColumns - 1)};
    const Cell to = from + (Below(2) == 0 ? Cell{0, 1} : Cell{1, 0});
    if (!TileAt(from) || !TileAt(to)) return;
    TileAt(from)->isTrigger&& Below(2) == 0 ? Level().DoubleTap(from) : Level().Swap(from, to);
  }

 private:
  int Below(int limit) { return static_cast<int>(_random() % limit); }

  // The fixed seed repeats the same touches on each run, so a failure can be replayed.
  std::mt19937 _random{1};
};

TEST_P(ImpatientPlayerTest, TheBoardStillSettlesWithEveryCellInOrder) {
  StartLevel(GetParam());
  Manager()->LoseCondition()->SetNumberOfUnitsUntilLoseCondition(500);
  Manager()->logic->LeaveConditions();
  for (int touch = 0; touch < 300; ++touch) {
    TouchSomewhere();
    Game().Step();
  }
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  // Falling from 500 to under 490 takes more than ten units.
  EXPECT_LT(Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition(), 490);
  EXPECT_THAT(apps::BoardInspector::FindFaults(), testing::IsEmpty()) << Level().Describe();
}

INSTANTIATE_TEST_SUITE_P(Boards, ImpatientPlayerTest,
                         testing::Values("firework-night", "hourglass", "ragged", "mill-race"));

}  // namespace
}  // namespace quillmoor
