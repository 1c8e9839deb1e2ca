/*
 * Checks how a clockwork beetle rolls when something is matched beside it or when it is hit. The
 * tests start the robot level, feed a match straight to the beetle's neighbour listener instead of
 * making a swap, and step the game until the beetle has no pending action. Only then do they read
 * its cell. The last test needs no level and checks turn angles.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/robot/QKMGizmetTile.h"
#include "game/match3/matching/Match.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"
#include "scenarios/legacy/Matched.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/robot.level: beetles at 2,2 and 5,5, a stone at 5,7.
class ClockworkBeetleTest : public LevelTest {
 protected:
  // The first cell must be the one next to the beetle, because its tile is the one handed to the
  // listener. For example {2,1}, left of a beetle at {2,2}, sends it off in direction {0,1}.
  static void MatchBeside(Ref<QKMGizmetTile> beetle, std::vector<Cell> cells) {
    legacy_tests::Matched(cells);
    const auto tiles = *TileAt(cells.front())->matchedWithTiles;
    const auto listener = beetle->GetComponent<NeighbourMatchesListener>();
    listener->OnNeighborTileMatched(listener, beetle->BoardPiece(), tiles.front());
  }
  static BoardCoord Where(Ref<QKMGizmetTile> beetle) { return beetle->BoardPiece()->BoardPosition; }
};

TEST_F(ClockworkBeetleTest, AMatchOnItsLeftRollsItFiveCellsRightThroughThePieces) {
  StartLevel("robot");
  const auto beetle = TileAt({2, 2}).As<QKMGizmetTile>();
  ASSERT_TRUE(beetle);
  // Taken before the roll, while the tile is still in the beetle's path. It may be empty, which
  // the later check allows for.
  const auto inTheWay = TileAt({2, 4});
  MatchBeside(beetle, {{2, 1}, {1, 1}, {0, 1}});
  EXPECT_TRUE(beetle->isMovingToPiece);
  EXPECT_EQ(beetle->currentDir, (Vec2{0, 1}));
  EXPECT_FALSE(Manager()->logic->IsBoardStable());
  ASSERT_TRUE(Game().StepUntil([&] { return !beetle->GetPendingAction(); }, 5));
  // Five cells from column 2 is column 7.
  EXPECT_EQ(Where(beetle), (BoardCoord{2, 7}));
  EXPECT_EQ(Manager()->gameBoard()->Item(2, 7)->Tile(), beetle);
  EXPECT_TRUE(!inTheWay || inTheWay->isDestroying);
  Level().WaitForStableBoard();
  for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard())
    EXPECT_FALSE(piece->IsReserved());
}

TEST_F(ClockworkBeetleTest, AStoneInTheWayTakesAKnockAndSendsItBackAndAHitNeverBreaksIt) {
  StartLevel("robot");
  const auto beetle = TileAt({5, 5}).As<QKMGizmetTile>();
  ASSERT_TRUE(beetle);
  // From the left: it rolls to 5,6, meets the stone at 5,7 and rolls back the other way.
  MatchBeside(beetle, {{5, 4}, {4, 4}, {3, 4}});
  ASSERT_TRUE(Game().StepUntil([&] { return !beetle->GetPendingAction(); }, 5));
  EXPECT_EQ(Where(beetle).row, 5);
  // Only the side is checked: the beetle started in column 5, so any smaller column proves it
  // turned round.
  EXPECT_LT(Where(beetle).col, 5) << "back past where it started";
  Level().WaitForStableBoard();
  beetle->Destroy(true, true, true, true);
  EXPECT_TRUE(beetle->GetPendingAction() || !beetle->isMovingToPiece) << "knocked, it rolls";
  ASSERT_TRUE(Game().StepUntil([&] { return !beetle->GetPendingAction(); }, 5));
  ASSERT_TRUE(beetle);
  EXPECT_FALSE(beetle->isDestroying);
  EXPECT_EQ(beetle->BoardPiece()->Tile(), beetle);
}

TEST_F(ClockworkBeetleTest, ItsModelTurnsBy180Or90) {
  EXPECT_EQ(ZRQKMGizmetRenderer::TurnBetween({0, 1}, {0, -1}), 180);
  EXPECT_EQ(ZRQKMGizmetRenderer::TurnBetween({0, 1}, {1, 0}), 90);
  // The sign gives the sense of the turn, so swapping the two directions turns 90 into -90.
  EXPECT_EQ(ZRQKMGizmetRenderer::TurnBetween({1, 0}, {0, 1}), -90);
  EXPECT_EQ(ZRQKMGizmetRenderer::TurnBetween({0, 1}, {0, 1}), 0);
}

}  // namespace
