/*
 * Rolls troll balls along their paths and follows what that changes: the tiles behind them, the
 * cakes and walls in their way, and the cairn each path ends at. A ball is hit through its tile,
 * then time is stepped frame by frame until it stops or is gone, and the board is left to settle
 * before refilled cells are read. References to balls and cairns are kept across their
 * destruction, and turn false once the object has gone. The last two tests load a level with a bad
 * path and check what is left out of the board and of the goal.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/troll/TrollBallStructure.h"
#include "game/match3/obstacles/troll/TrollBallStructureController.h"
#include "game/match3/obstacles/troll/TrollBallStructureRenderer.h"
#include "game/match3/obstacles/troll/TrollBallTile.h"
#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"
#include "game/match3/obstacles/troll/WinCollectTrollBalls.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class TrollBallTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("troll-balls");
  }
  static Ref<TrollBallTile> Ball(Cell cell) { return TileAt(cell).As<TrollBallTile>(); }
  /// Hits the ball and lets it roll to a stop.
  void Roll(const Ref<TrollBallTile>& ball) {
    // The hit must already set the ball moving, because the loop ends at once for a ball at rest.
    ball->HitTile();
    // At most 300 frames, or five seconds, so a ball that never stops fails a check instead of
    // hanging the test. The ball is tested before it is asked whether it moves, since a roll onto
    // the cairn destroys it.
    for (int frame = 0; frame < 60 * 5 && ball && ball->trollBallIsMoving(); ++frame)
      Game().StepSeconds(1.0 / 60);
  }
  // With no goal on the level the result is -1, which can't be mistaken for a goal that has
  // collected nothing.
  static int Collected() {
    const auto goals = FindComponents<WinCollectTrollBalls>();
    return goals.empty() ? -1 : goals.front()->GetCollectedCount();
  }
};

TEST_F(TrollBallTest, EachHitRollsTwoCellsAndTheLastHopsOntoTheCairn) {
  const auto ball = Ball({1, 0});
  ASSERT_TRUE(ball);
  // Four pieces to follow at two per hit: the first roll ends at position 2, and the second uses
  // up the path and goes on to the cairn.
  ASSERT_EQ(ball->trollBallBoardPiecesToFollow().size(), 4u);
  const auto cairn = ball->targetTrollBallStructure();
  ASSERT_TRUE(cairn);
  EXPECT_EQ(cairn->HitsRemaining(), 2);

  Roll(ball);
  EXPECT_FALSE(ball->trollBallIsMoving());
  EXPECT_EQ(ball->currentTrollBallPathPos(), 2);
  EXPECT_EQ(TileAt({1, 2}), ball);
  // The tile and its board piece must agree on the cell, or later moves would start from the wrong
  // place.
  EXPECT_EQ(ball->BoardPiece()->BoardPosition, (Cell{1, 2}));
  Level().WaitForStableBoard();
  EXPECT_TRUE(TileAt({1, 0}) && TileAt({1, 1}));  // Refilled behind it.
  EXPECT_FALSE(TileAt({1, 0}).Is<TrollBallTile>());

  // Fetched while the cairn stands, because by the time the cells are checked it can no longer be
  // asked.
  const auto cells = cairn->GetCoveredPieces();
  Roll(ball);
  EXPECT_FALSE(ball);  // It has hopped on and gone.
  // The cairn outlives the ball for a while, so it gets up to six seconds of its own to go.
  for (int frame = 0; frame < 60 * 6 && cairn; ++frame) Game().StepSeconds(1.0 / 60);
  EXPECT_FALSE(cairn);
  EXPECT_EQ(Collected(), 1);
  for (const auto& cell : cells) EXPECT_FALSE(cell->IsCovered());
}

TEST_F(TrollBallTest, AHitWhileItRollsIsAbsorbed) {
  const auto ball = Ball({5, 2});
  ASSERT_TRUE(ball);
  // Roll hits the ball again, so it takes two hits with no frame between them. Were both counted
  // it would go beyond position 2; instead it goes from {5, 2} by way of {4, 2} to {4, 3}.
  ball->HitTile();
  Roll(ball);
  EXPECT_EQ(ball->currentTrollBallPathPos(), 2);
  EXPECT_EQ(TileAt({4, 3}), ball);
  EXPECT_EQ(ball->NumLayers, 3);  // Its count only grows.
}

TEST_F(TrollBallTest, AnEffectsHitRollsItAndLeavesItWhole) {
  const auto ball = Ball({7, 5});
  ASSERT_TRUE(ball);
  ball->BreakGem();  // As a power piece's blast marks what it reaches.
  ball->ForceTileDestroy();
  EXPECT_TRUE(ball);
  EXPECT_TRUE(ball->trollBallIsMoving());
  EXPECT_FALSE(ball->isBroken());
  const auto cairn = ball->targetTrollBallStructure();
  // Waits for the ball to go, not merely to stop, as this hit has to carry it all the way.
  for (int frame = 0; frame < 60 * 5 && ball; ++frame) Game().StepSeconds(1.0 / 60);
  EXPECT_FALSE(ball);  // Its short path took it straight onto the cairn.
  Level().WaitForStableBoard();

  // The cairn had one ball: now the first is the troll's feet and the second its head.
  ASSERT_TRUE(cairn);
  EXPECT_EQ(cairn->HitsRemaining(), 2);
  // The slots are read by number: 1 holds the lower sprite and 2 the upper, while 3 stays disabled
  // because two balls are still to come.
  const auto& slots = cairn->renderer()->trollBallStructureIdleSpriteRenderers();
  EXPECT_EQ(slots.at(1)->sprite->name, "TrollStack_Bottom");
  EXPECT_EQ(slots.at(2)->sprite->name, "TrollStack_Top");
  EXPECT_TRUE(slots.at(1)->IsEnabled() && slots.at(2)->IsEnabled());
  EXPECT_FALSE(slots.at(3)->IsEnabled());
}

TEST_F(TrollBallTest, ATileThatFallsOffThePathAsTheBallSetsOffFallsAgainLater) {
  const auto ball = Ball({1, 0});
  const auto faller = TileAt({1, 1});
  ASSERT_TRUE(ball && faller && faller->gravity);
  // Emptying the cell below makes the tile at {1, 1} fall. The loop stops on the first frame in
  // which it is falling, so that the ball sets off while the tile is still between cells.
  TileAt({2, 1})->DestroyGameObject();
  for (int frame = 0; frame < 60 && !faller->gravity->isFalling(); ++frame) Game().Step();
  ASSERT_TRUE(faller->gravity->isFalling());
  Roll(ball);  // The ball claims the cell that the tile is leaving.
  Level().WaitForStableBoard();
  ASSERT_EQ(TileAt({2, 1}), faller);
  EXPECT_TRUE(faller->gravity->AffectedByGravity());
  EXPECT_FALSE(faller->cantBeTarget());

  // A second gap under the same tile shows that it still obeys gravity: it must go from {2, 1} to
  // {3, 1}, and the inspector must find no fault on the board afterwards.
  TileAt({3, 1})->DestroyGameObject();
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  EXPECT_EQ(TileAt({3, 1}), faller);
  EXPECT_THAT(apps::BoardInspector::FindFaults(), testing::IsEmpty());
}

TEST_F(TrollBallTest, PathsAreDrawnFromTheirStartRoundTheirBends) {
  struct Case {
    Cell cell;
    const char* sprite;
    float degrees;
  };
  // Three paths are sampled. The one from {5, 2} starts turned by 90 degrees, bends at {4, 2} with
  // a corner at 270, and runs on unturned at {4, 4}. The cell is added to each failure message,
  // since all the cases share these lines.
  for (const Case& c : {Case{{1, 0}, "TrollPath_Start", 0}, Case{{1, 1}, "TrollPath_Linear", 0},
                        Case{{5, 2}, "TrollPath_Start", 90}, Case{{4, 2}, "TrollPath_Corner", 270},
                        Case{{4, 4}, "TrollPath_Linear", 0}, Case{{7, 5}, "TrollPath_Start", 90},
                        Case{{6, 5}, "TrollPath_Linear", 90}}) {
    const auto path = TrollBallStructureController::PathRendererAt(c.cell);
    ASSERT_TRUE(path) << c.cell.row << "," << c.cell.col;
    const auto shape = path->trollPathBoardPieceSpriteRenderer;
    EXPECT_EQ(shape->sprite->name, c.sprite) << c.cell.row << "," << c.cell.col;
    EXPECT_NEAR(shape->transform->LocalEulerAngles().z, c.degrees, 0.01)
        << c.cell.row << "," << c.cell.col;
    EXPECT_TRUE(path->trollPathAbstractBoardPiece()->GetIfBoardPieceHasTrollPath());
  }
}

class TrollBallCrossingTest : public TrollBallTest {
 protected:
  // Calls the set-up of LevelTest and not that of TrollBallTest, which would start the
  // "troll-balls" level first.
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("troll-ball-crossings");
  }
  // An empty cell counts as no cake, so the check can be made while tiles are moving.
  static bool IsCake(Cell cell) {
    const auto tile = TileAt(cell);
    return tile && tile->tileType == TileTypeAsset::Current()->GetTileByName("PetitFour");
  }
};

TEST_F(TrollBallCrossingTest, ItPushesACakeBackAndBreaksTheWallsOnItsWay) {
  const auto ball = Ball({1, 0});
  ASSERT_TRUE(ball);
  ASSERT_TRUE(IsCake({1, 1}));
  const auto walls = Manager()->ActiveBoard()->wallPiecesManager();
  ASSERT_TRUE(walls && walls->DoesWallPieceExist(1, 3, WallPieces::Left));

  Roll(ball);  // The cake was next to the ball: they change places, and the ball rolls on.
  EXPECT_TRUE(IsCake({1, 0}));
  EXPECT_EQ(TileAt({1, 2}), ball);
  // The ball has stopped at column 2, short of the wall on the left side of column 3, so the wall
  // still stands until the next roll.
  EXPECT_TRUE(walls->DoesWallPieceExist(1, 3, WallPieces::Left));

  Roll(ball);
  EXPECT_FALSE(ball);
  EXPECT_FALSE(walls->DoesWallPieceExist(1, 3, WallPieces::Left));
  EXPECT_TRUE(IsCake({1, 0}));
}

TEST_F(TrollBallCrossingTest, ABallHiddenInSnowHasItsPathDrawnFromTheStart) {
  const auto path = TrollBallStructureController::PathRendererAt({5, 0});
  ASSERT_TRUE(path);
  EXPECT_EQ(path->trollPathBoardPieceSpriteRenderer->sprite->name, "TrollPath_Start");
  const auto snow = TileAt({5, 0}).As<BlockerTile>();
  // The snow must not itself be a ball, or the wait below would prove nothing.
  ASSERT_TRUE(snow && !snow.Is<TrollBallTile>());

  snow->HitTile();
  Ref<TrollBallTile> ball;
  // The ball takes the snow's place some frames after the hit, so the cell is looked at again each
  // frame for up to three seconds.
  for (int frame = 0; frame < 60 * 3 && !ball; ++frame) {
    Game().StepSeconds(1.0 / 60);
    ball = Ball({5, 0});
  }
  ASSERT_TRUE(ball);
  Game().StepSeconds(0.2);
  EXPECT_EQ(ball->trollBallBoardPiecesToFollow().size(), 5u);
  EXPECT_TRUE(ball->targetTrollBallStructure());
  Roll(ball);
  EXPECT_EQ(TileAt({5, 2}), ball);
}

TEST_F(LevelTest, ATrollPathOrCairnThatCannotBeFollowedIsLeftOutWithNothingHalfCovered) {
  // The error has to be announced before the level starts, because loading the level is what
  // reports it.
  ExpectError("a path that cannot be followed is left out");
  StartLevel("troll-ball-bad-paths");
  const auto ball = TileAt({1, 0}).As<TrollBallTile>();
  ASSERT_TRUE(ball);
  EXPECT_TRUE(ball->trollBallBoardPiecesToFollow().empty());
  ball->HitTile();  // It has nowhere to go.
  EXPECT_FALSE(ball->trollBallIsMoving());
  const auto controller = TrollBallStructureController::Find();
  ASSERT_TRUE(controller);
  // One cairn is left, and the cells of the one left out must be uncovered too, or they would stay
  // blocked with nothing to clear them.
  EXPECT_EQ(controller->trollBallStructureInstances().size(), 1u);
  for (const Cell cell : {Cell{5, 6}, Cell{6, 6}})
    EXPECT_FALSE(Manager()->gameBoard()->FindPiece(cell)->IsCovered());
}

TEST_F(LevelTest, TheBallsGoalAsksOnlyForTheCairnsThatArePlaced) {
  ExpectError("a path that cannot be followed is left out");
  StartLevel("troll-ball-bad-paths");
  const auto goal = FindComponent<WinCollectTrollBalls>();
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->GetTotalObjectiveCount(), 2) << "the panel counts the record's cairns";
  EXPECT_FALSE(goal->Check());
  // Reports a collected ball directly, so the goal is judged without rolling one. The total stays
  // 2, yet this single report meets the goal.
  FakeProjectileTrollBall::OnTrollBallsCollected();
  EXPECT_TRUE(goal->Check()) << "one cairn is on the board";
  EXPECT_TRUE(goal->isConditionAchieved);
}

}  // namespace
