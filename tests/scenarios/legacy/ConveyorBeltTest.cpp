/*
 * Checks the conveyor belt: it carries its tiles one cell for a move that matches, wraps the last
 * tile round to the first cell, and locks input while it slides. Most tests compare the bottom
 * row's text before and after a swap, and some follow single tiles by reference to tell a carried
 * tile from a look-alike. The rest take the belt away, or load levels whose belts turn corners,
 * lie off the board or are missing.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/legacy/belts/ConveyorBeltController.h"
#include "game/match3/render/pieces/ConveyorBeltBoardPieceRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/belt-row.level: a belt along the whole bottom row, running right.
class ConveyorBeltTest : public LevelTest {
 protected:
  static constexpr int kBeltRow = 5;

  // Turns the row to the right: the last steps characters come to the front, so "ABCDEFGH" with 1
  // gives "HABCDEFG". Steps must lie between 0 and the row's length.
  static std::string Rotated(std::string row, int steps) {
    std::ranges::rotate(row, row.end() - steps);
    return row;
  }
  // Reads the board afresh at each call, so a list taken before a move and one taken after it can
  // be compared tile by tile.
  static std::vector<Ref<AbstractTile>> BeltTiles() {
    std::vector<Ref<AbstractTile>> tiles;
    for (int col = 0; col < 8; ++col) tiles.push_back(TileAt({kBeltRow, col}));
    return tiles;
  }
};

TEST_F(ConveyorBeltTest, EveryMoveCarriesTheRowOneCellAndTheLastTileComesRoundToTheFirst) {
  StartLevel("belt-row");
  const auto belt = FindComponent<ConveyorBeltController>();
  ASSERT_TRUE(belt);
  ASSERT_EQ(belt->Lines().size(), 1u);
  ASSERT_EQ(belt->Lines()[0].behaviors.size(), 8u);
  const std::string start = Rows()[kBeltRow];
  const auto tiles = BeltTiles();

  Swap({0, 2}, {1, 2});
  EXPECT_EQ(Rows()[kBeltRow], Rotated(start, 1));
  const auto carried = BeltTiles();
  for (int col = 0; col < 8; ++col) {
    // The modulo wraps the end of the row: column 7 goes to (7 + 1) % 8 = 0.
    EXPECT_EQ(carried[(col + 1) % 8], tiles[col]) << "the tile of column " << col;
    // The tile's own link to its cell has to move along with the board's contents, or the two
    // would disagree about where it is.
    EXPECT_EQ(tiles[col]->BoardPiece(), Manager()->gameBoard()->Item(kBeltRow, (col + 1) % 8));
    EXPECT_FALSE(tiles[col]->IsMoving());
  }
  // The tile that came round sits where its cell is.
  const auto first = Manager()->gameBoard()->Item(kBeltRow, 0);
  EXPECT_NEAR(carried[0]->transform->Position().x, first->transform->Position().x, 1e-4);
  for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard())
    EXPECT_FALSE(piece->IsReserved());
  EXPECT_EQ(belt->moveCount, 0);

  Swap({1, 0}, {1, 1});  // A swap that matches nothing is no move.
  EXPECT_EQ(Rows()[kBeltRow], Rotated(start, 1));
}

TEST_F(ConveyorBeltTest, MovesMadeBeforeTheBoardRestsAreAllCarriedOut) {
  StartLevel("belt-row");
  const auto belt = FindComponent<ConveyorBeltController>();
  const std::string start = Rows()[kBeltRow];
  belt->moveCount = 2;  // Two moves counted that the belt has not carried out yet.
  Swap({0, 2}, {1, 2});
  // The two moves already counted and the one this swap adds make three steps, after which the
  // count is back at 0.
  EXPECT_EQ(Rows()[kBeltRow], Rotated(start, 3));
  EXPECT_EQ(belt->moveCount, 0);
  EXPECT_FALSE(belt->isPendingToMove);
}

TEST_F(ConveyorBeltTest, TheSlideTakesItsTimeWithInputLocked) {
  StartLevel("belt-row");
  // The tile in column 7 is the one that wraps, so it is held by reference through the slide. The
  // first cell stays put and serves as the mark to measure against.
  const auto last = TileAt({kBeltRow, 7});
  const auto first = Manager()->gameBoard()->Item(kBeltRow, 0);
  // The swap is followed by single steps rather than a wait for the board to settle, so that the
  // slide can be watched frame by frame.
  Level().Swap({0, 2}, {1, 2});
  // Wait for the belt to start its step, then for it to end.
  int framesMoving = 0;
  // Ends at the first frame in which the tile moves, which is counted as frame one. The limit of
  // 600 frames keeps a belt that never starts from hanging the test.
  for (int frame = 0; frame < 600 && framesMoving == 0; ++frame) {
    Game().Step();
    if (last->IsMoving()) ++framesMoving;
  }
  ASSERT_GT(framesMoving, 0) << "the belt never moved";
  EXPECT_FALSE(Manager()->logic->IsBoardStable());
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());
  // Coming in from the left of the board, under the hood.
  EXPECT_LT(last->transform->Position().x, first->transform->Position().x);
  while (last->IsMoving() && framesMoving < 600) {
    Game().Step();
    ++framesMoving;
  }
  // At 60 frames a second 0.4 s is 24 frames, and the tolerance of 0.05 s allows three either way.
  EXPECT_NEAR(framesMoving / 60.0, 0.4, 0.05);
  Level().WaitForStableBoard();
  EXPECT_EQ(last->BoardPiece(), first);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
}

TEST_F(ConveyorBeltTest, ABeltTakenAwayLeavesTheMovesAndTheEndOfTheLevelAlone) {
  StartLevel("belt-row");
  const std::string start = Rows()[kBeltRow];
  // The counts are taken while the belt still exists, so the checks below measure just what its
  // removal takes away.
  const int moveHandlers = Match3TurnDirector::OnNewMove.Count();
  const int endHandlers = Match3Logic::OnWinGameImmediate.Count();
  const auto belt = FindComponent<ConveyorBeltController>();
  for (const auto& behaviour : FindComponents<ConveyorBeltBehavior>()) Destroy(behaviour);
  Destroy(belt);
  Game().Step();
  EXPECT_EQ(Match3TurnDirector::OnNewMove.Count(), moveHandlers - 1);
  // Nine handlers go: the belt has eight behaviours, one for each column, and one controller.
  EXPECT_EQ(Match3Logic::OnWinGameImmediate.Count(), endHandlers - 9);

  Swap({0, 2}, {1, 2});
  EXPECT_EQ(Rows()[kBeltRow], start);
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
}

TEST_F(ConveyorBeltTest, TheRowRunsStraightAndTheLoopTurnsAtItsCorners) {
  StartLevel("belts");
  int corners = 0, straights = 0, hoods = 0;
  for (const auto& renderer : FindComponents<ConveyorBeltBoardPieceRenderer>()) {
    ASSERT_TRUE(renderer->model);
    (renderer->IsCorner() ? corners : straights)++;
    if (renderer->owner->isTeleporter()) ++hoods;
  }
  EXPECT_EQ(corners, 4);
  // With the four corners this makes sixteen belt pieces, and just one of them is a teleporter
  // with a hood.
  EXPECT_EQ(straights, 12);
  EXPECT_EQ(hoods, 1);
}

TEST_F(ConveyorBeltTest, ABeltOffTheBoardIsLeftOutAndTheOthersRun) {
  StartLevel("belt-off-board");
  const auto belt = FindComponent<ConveyorBeltController>();
  ASSERT_TRUE(belt);
  ASSERT_EQ(belt->Lines().size(), 1u);
  EXPECT_EQ(belt->Lines()[0].behaviors.front()->boardPiece()->BoardPosition, (BoardCoord{3, 0}));
  // Counted over the whole scene and not just in the controller's line, so pieces built for the
  // belt that was left out would show up here.
  EXPECT_EQ(FindComponents<ConveyorBeltBehavior>().size(), 5u);
}

TEST_F(ConveyorBeltTest, AnEmptyListOfBeltsBuildsNoBeltAndTheLevelPlaysOn) {
  StartLevel("belt-empty");
  // An empty list must give no controller at all, not one that has no lines.
  EXPECT_FALSE(FindComponent<ConveyorBeltController>());
  EXPECT_TRUE(FindComponents<ConveyorBeltBehavior>().empty());
  EXPECT_TRUE(FindComponents<ConveyorBeltBoardPieceRenderer>().empty());
  const std::string bottom = Rows()[kBeltRow];
  Swap({0, 2}, {1, 2});
  EXPECT_EQ(Rows()[kBeltRow], bottom);
}

}  // namespace
