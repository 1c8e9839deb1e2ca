/*
 * Checks the worm's route finding by calling it directly on the cells of a loaded level, with no
 * tunnel started. SetUp supplies the behaviour, At turns coordinates into cells, and Coords turns
 * a path back into coordinates that can be compared and printed.
 */
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

using Direction = TunnelThroughBoardBehaviour::Direction;

class WormPathTest : public ActorLevelTest {
 protected:
  void SetUp() override {
    ActorLevelTest::SetUp();
    StartLevel("worm");
    // The predicate also stores what it finds, so worm is set when the wait succeeds.
    StepUntil("the worm", [&] { return bool(worm = Find<TunnelThroughBoardBehaviour>()); });
  }
  static Ref<Match3BoardPiece> At(int row, int column) {
    return Manager()->gameBoard()->Item(row, column);
  }
  static std::vector<BoardCoord> Coords(const TunnelThroughBoardBehaviour::Path& path) {
    std::vector<BoardCoord> coords;
    for (const auto& piece : path) coords.push_back(piece->BoardPosition);
    return coords;
  }
  Ref<TunnelThroughBoardBehaviour> worm;
};

TEST_F(WormPathTest, TheLinkBetweenTwoNodesCrossesTheDirectionOrThereIsNone) {
  struct Case {
    Direction direction;
    BoardCoord entry, exit;
    int link;
  };
  // The expected links read as 0 up, 2 right, 4 down and 6 left. From (2, 1) to (2, 4) the way
  // leads right, across Down, hence 2; equal nodes, or nodes lying along the direction, give -1.
  for (const Case& c : std::vector<Case>{{Direction::Down, {2, 1}, {2, 4}, 2},
                                         {Direction::Up, {2, 4}, {2, 1}, 6},
                                         {Direction::Down, {2, 1}, {2, 1}, -1},
                                         {Direction::Down, {1, 3}, {4, 3}, -1},
                                         {Direction::Right, {1, 3}, {4, 3}, 4},
                                         {Direction::Left, {4, 3}, {1, 3}, 0},
                                         {Direction::Right, {2, 1}, {2, 4}, -1}}) {
    worm->initialDirection = c.direction;
    EXPECT_EQ(worm->GetNeighbourIndexBetweenNodes(At(c.entry.row, c.entry.col),
                                                  At(c.exit.row, c.exit.col)),
              c.link)
        << c.entry.row << "," << c.entry.col << " to " << c.exit.row << "," << c.exit.col;
  }
}

TEST_F(WormPathTest, APathBendsAtItsNodesAndStopsBeforeAClosedCell) {
  worm->initialDirection = Direction::Down;
  const auto path = [&] {
    return Coords(
        worm->CalculateAndReturnPath(At(0, 0), At(2, 0), At(2, 3), At(6, 3), Direction::Down));
  };
  EXPECT_EQ(path(),
            (std::vector<BoardCoord>{
                {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
  // Closing (4, 3) cuts the path from ten cells to seven: the closed cell and those beyond it are
  // left out.
  At(4, 3)->allowTileFalling = false;
  EXPECT_EQ(path(),
            (std::vector<BoardCoord>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}));
  At(4, 3)->allowTileFalling = true;
  // The hole at the bottom right ends a path down that column.
  EXPECT_EQ(
      Coords(worm->CalculateAndReturnPath(At(2, 8), nullptr, nullptr, nullptr, Direction::Down)),
      (std::vector<BoardCoord>{{2, 8}, {3, 8}, {4, 8}}));
}

}  // namespace
