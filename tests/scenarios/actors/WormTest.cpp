/*
 * Tests the worm in two ways: its route finding is called directly on a loaded board, and whole
 * tunnels are started through ManageAction and followed to their end. Acts counts the tunnels
 * begun and ended, while allowTileFalling on the cells shows which column is closed at the moment.
 * Each ManageAction comes after a wait for a stable board. Two further cases cover the robot that
 * runs in beside the worm, and a board on which the worm cannot be placed.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/loop/Time.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"
#include "game/match3/actors/worm/WormAnimationBehaviours.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/placement/BoardCharacterEntry.h"
#include "game/match3/characters/placement/BoardCharacterPlacement.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

using Direction = TunnelThroughBoardBehaviour::Direction;

class WormPathTest : public ActorLevelTest {
 protected:
  // The base SetUp has to run before the level starts, and the tests rely on worm being filled in
  // by the wait.
  void SetUp() override {
    ActorLevelTest::SetUp();
    StartLevel("worm");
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
  for (const Case& c : std::vector<Case>{{Direction::Down, {2, 1}, {2, 4}, 2},
                                         {Direction::Up, {2, 4}, {2, 1}, 6},
                                         {Direction::Down, {2, 1}, {2, 1}, -1},
                                         {Direction::Down, {1, 3}, {4, 3}, -1},
                                         {Direction::Right, {1, 3}, {4, 3}, 4},
                                         {Direction::Left, {4, 3}, {1, 3}, 0},
                                         {Direction::Right, {2, 1}, {2, 4}, -1}}) {
    // The direction is a setting of the behaviour and not an argument, so each case sets it before
    // asking. It decides the answer: (1, 3) to (4, 3) gives 4 under Right but -1 under Down.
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
  // Falling is switched off for one cell in the middle of the second leg; the path then ends at
  // (3, 3), just above it.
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

namespace {

class WormTest : public ActorLevelTest {
 protected:
  // Gives the playable cells of a column from top to bottom. Missing and empty cells are left out,
  // so front() and back() are the ends the worm really passes.
  static std::vector<Ref<Match3BoardPiece>> Column(int column) {
    std::vector<Ref<Match3BoardPiece>> pieces;
    const auto board = Manager()->gameBoard();
    for (int row = 0; row < board->numRows; ++row) {
      const auto piece = board->Item(row, column);
      if (piece && !piece->IsEmpty()) pieces.push_back(piece);
    }
    return pieces;
  }
};

TEST_F(WormTest, TheWormDigsInThenClearsTheReddestColumnWhichReopensAfterItsLastPiece) {
  // The launch is spelt out here and the test takes over before the board is stable, in order to
  // see the swaps still locked during the dig-in.
  if (!IsLaunched()) Launch();
  Level().Launch("worm");
  Ref<TunnelThroughBoardBehaviour> worm;
  StepUntil("the worm", [&] { return bool(worm = Find<TunnelThroughBoardBehaviour>()); });
  ASSERT_TRUE(worm);
  // The dig-in keeps the swaps off for its delay and the dig.
  StepUntil("the board", [&] {
    // The order of the checks matters: each one guards the access that follows it, beginning with
    // the manager instance itself.
    return Match3Manager::IsInstanceValid() && Manager()->logic && worm->characterBehaviour &&
           worm->characterBehaviour->IsEnabled();
  });
  Game().StepSeconds(1);
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());
  Level().WaitForStableBoard();
  EXPECT_EQ(worm->initialDirection, DirectionToMoveTile::Down);

  const auto board = Manager()->gameBoard();
  // Starts below zero, so the first column sets it even without a red piece.
  int most = -1;
  for (int column = 0; column < board->numColumns; ++column) {
    int reds = 0;
    for (const auto& piece : Column(column)) reds += piece->Tile() && piece->Tile()->tileColor == 1;
    most = std::max(most, reds);
  }
  Acts acts(worm);
  worm->actionController->ManageAction();
  StepUntil("the tunnel", [&] { return acts.begun == 1; });
  // Optional, because column 0 is a valid result and could not be told from "none yet" otherwise.
  std::optional<int> dug;
  std::vector<Ref<AbstractTile>> before;
  StepUntil("a closed cell", [&] {
    // Searches from the left on each step and stops at the first column with a closed cell.
    for (int column = 0; column < board->numColumns && !dug; ++column) {
      for (const auto& piece : Column(column)) {
        if (!piece->allowTileFalling) dug = column;
      }
    }
    return dug.has_value();
  });
  int reds = 0;
  for (const auto& piece : Column(*dug)) {
    reds += piece->Tile() && piece->Tile()->tileColor == 1;
    // The tiles are noted as soon as the first closed cell is seen, to be checked against the end
    // of the tunnel.
    before.push_back(piece->Tile());
  }
  // Numbers of reds are compared and not column indices, so either column will do when two share
  // the maximum.
  EXPECT_EQ(reds, most) << "the column with most red pieces";
  // The column stays closed until 0.2 s after the last piece, and then opens at once.
  const auto last = Column(*dug).back();
  StepUntil("the last piece", [&] { return !last->allowTileFalling; });
  // The first cell must still be closed when the worm reaches the last one: cells do not reopen
  // one by one behind it.
  EXPECT_FALSE(Column(*dug).front()->allowTileFalling);
  const double reached = Time::Now();
  StepUntil("the column to reopen", [&] { return Column(*dug).front()->allowTileFalling; });
  // Time is seen only in whole steps, so 0.02 s of slack keeps the check from failing by a
  // rounding of one step.
  EXPECT_GE(Time::Now() - reached, 0.2 - 0.02);
  for (const auto& piece : Column(*dug)) EXPECT_TRUE(piece->allowTileFalling);
  StepUntil("the end of the tunnel", [&] { return acts.ended == 1; });
  int cleared = 0;
  // A tile counts as cleared if it is gone or its destruction has begun.
  for (const auto& tile : before) cleared += !tile || tile->isDestroying;
  EXPECT_EQ(cleared, static_cast<int>(before.size()));
  Level().WaitForStableBoard();
  worm->actionController->ManageAction();
  StepUntil("the second tunnel", [&] { return acts.begun == 2; });
  // The direction turns round between tunnels: Down for the first, Up for the second.
  EXPECT_EQ(worm->initialDirection, DirectionToMoveTile::Up);
  StepUntil("its end", [&] { return acts.ended == 2; }, 60);
}

TEST_F(WormTest, TheRobotRunsInFromTheWormsSideAndTurnsOnlyWhenItComesFromTheOtherSide) {
  if (!IsLaunched()) Launch();
  Level().Launch("worm-and-robot");
  Ref<KT5ScaresVornwyrmWormAnimationBehaviour> scare;
  StepUntil("the robot",
            [&] { return bool(scare = Find<KT5ScaresVornwyrmWormAnimationBehaviour>()); });
  const auto worm = Find<TunnelThroughBoardBehaviour>();
  StepUntil("the board", [&] {
    return Match3Manager::IsInstanceValid() && worm->characterBehaviour &&
           worm->characterBehaviour->IsEnabled();
  });
  Level().WaitForStableBoard();
  const auto robot = scare->kt5Object->transform;
  // Names the run clip playing on layer 0, or gives an empty string if it is none of the four; the
  // waits below use that to find the start and the end of a run.
  const auto running = [&]() -> std::string {
    for (const char* run : {"RunLeft", "RunRight", "TurnAndRunLeft", "TurnAndRunRight"}) {
      if (scare->kt5Animator->GetCurrentStateInfo(0).IsName(run)) return run;
    }
    return {};
  };
  Acts acts(worm);
  std::vector<std::string> runs;
  for (int act = 1; act <= 2; ++act) {
    // Kept from before the act, to compare with the angle after a run from the same side.
    const float turnBefore = robot->LocalEulerAngles().y;
    worm->actionController->ManageAction();
    StepUntil("the robot's run", [&] { return !running().empty(); });
    // The side is the one of the half of the screen where the worm went down.
    const bool fromLeft = scare->enterLeft;
    // Read while the run is on, when lastEnterLeft is taken as the side of the run before.
    const bool sameSide = scare->lastEnterLeft == fromLeft;
    EXPECT_EQ(running(),
              std::string(sameSide ? "TurnAndRun" : "Run") + (fromLeft ? "Left" : "Right"))
        << "act " << act;
    runs.push_back(running());
    StepUntil("the run's end", [&] { return running().empty(); });
    // It stops short of the worm on that side, turned towards it only when the side changed.
    const Vec3 hole = scare->cachedWormPosBeforeHiding;
    // Coming from the left, the robot stops at hole.x minus the stop distance; from the right, at
    // hole.x plus it.
    EXPECT_NEAR(robot->Position().x, hole.x + (fromLeft ? -1 : 1) * scare->KT5StopDistanceFromWorm,
                1e-3);
    EXPECT_NEAR(robot->Position().z, hole.z, 1e-3);
    if (sameSide) {
      EXPECT_NEAR(robot->LocalEulerAngles().y, turnBefore, 0.5);
    } else {
      // Adding 360 before the remainder brings a negative angle into range: -135 becomes 225.
      EXPECT_NEAR(std::fmod(robot->LocalEulerAngles().y + 360, 360), fromLeft ? 135 : 225, 0.5);
    }
    // The tunnel outlasts the robot's run, so its end is awaited separately before the next act
    // starts.
    StepUntil("the end of the tunnel", [&] { return acts.ended == act; }, 60);
    Level().WaitForStableBoard();
  }
  // Both of the worm's holes are on the right of the screen: a turn first, then none.
  EXPECT_EQ(runs, (std::vector<std::string>{"RunLeft", "TurnAndRunLeft"}));
}

TEST_F(WormTest, AWormOnABoardWithoutItsTunnelIsLeftOutAndTheLevelPlays) {
  StartLevel("jackdaw");
  const auto entry = Assets::Find<BoardCharacterEntry>("Characters/WormTunnel");
  ASSERT_TRUE(entry);
  const auto boards = FindComponents<Board>();
  try {
    BoardCharacterPlacement::Place(*entry, boards);
    // Reached only if Place returns without throwing, and it ends the test there.
    FAIL() << "placed";
  } catch (const std::exception& error) {
    // The whole message is compared, so a change to its wording has to be made here as well.
    EXPECT_STREQ(error.what(), "TunnelThroughConfiguratorController doesn't exist in controllers");
  }
  Game().Step(2);
  EXPECT_FALSE(Find<TunnelThroughBoardBehaviour>());
  // After the refused placement the level must still accept and finish a normal move.
  PlayBestMove();
}

}  // namespace
