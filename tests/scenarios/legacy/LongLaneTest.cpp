#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/legacy/megaboard/MegaBoardLevel.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/long-lane.level: a board of twelve rows, played rows 0 to 7 and, from a
/// score of 1500, rows 4 to 11.
class LongLaneTest : public LevelTest {
 protected:
  void StartLane() {
    StartLevel("long-lane");
    lane = FindComponent<StepsMegaBoardLevel>();
    ASSERT_TRUE(lane && lane->movingObject);
  }
  /// Whether exactly the pieces of those rows can be played.
  static void ExpectWindow(int firstRow, int lastRow, bool targets = false) {
    SCOPED_TRACE(testing::Message() << "window " << firstRow << "-" << lastRow);
    const auto board = Manager()->gameBoard();
    for (int row = 0; row < board->numRows; ++row) {
      for (int col = 0; col < board->numColumns; ++col) {
        const auto tile = board->Item(row, col)->Tile();
        if (!tile) continue;
        const bool inside = row >= firstRow && row <= lastRow;
        EXPECT_EQ(tile->outOfCamera, !inside) << row << "," << col;
        // A special's short immunity puts its earlier flag back when it ends, until the next
        // pass; effects pass over pieces out of the window anyway.
        if (targets) EXPECT_EQ(tile->cantBeTarget(), !inside) << row << "," << col;
      }
    }
  }
  Vec3 View() const { return lane->movingObject->Position(); }
  Vec3 Step(int index) const { return lane->levelSteps[index].positionReference->Position(); }
  bool Idle() const { return lane->fsm->GetCurrentState() == lane->idleState; }

  Ref<StepsMegaBoardLevel> lane;
};

TEST_F(LongLaneTest, TheViewStartsOverTheTopStretchAndTheScoreTakesItDownOnce) {
  StartLane();
  EXPECT_EQ(lane->currentStepIndex, 0);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(lane->fsm->fsmName, "MoveBoard FSM");
  EXPECT_LT(Distance(View(), Step(0)), 1e-4f);
  ExpectWindow(0, 7, true);
  // The top stretch is in the middle of the screen.
  const auto camera = Manager()->gameCamera;
  const auto board = Manager()->gameBoard();
  const float middle = (camera->WorldToViewportPoint(board->Item(3, 0)->transform->Position()).y +
                        camera->WorldToViewportPoint(board->Item(4, 0)->transform->Position()).y) /
                       2;
  EXPECT_NEAR(middle, 0.5f, 0.03f);

  // A score past both thresholds moves one step, with the swaps off on the way.
  Manager()->scoreSystem->SetScore(99999);
  ASSERT_TRUE(Game().StepUntil([&] { return lane->currentStepIndex == 1; }, 5));
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());
  ExpectWindow(4, 11);
  ASSERT_TRUE(Game().StepUntil([&] { return Idle(); }, 10));
  EXPECT_EQ(View(), Step(1));
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
  EXPECT_FALSE(lane->MoveToNextStep()) << "the last step never moves on";
  PlayBestMove();
  EXPECT_EQ(lane->currentStepIndex, 1);
  ExpectWindow(4, 11);
}

TEST_F(LongLaneTest, PlayReachesTheBottomStretchWithinAFewMoves) {
  StartLane();
  int moves = 0;
  while (lane->currentStepIndex == 0 && moves < 12) {
    PlayBestMove();
    ++moves;
  }
  EXPECT_EQ(lane->currentStepIndex, 1) << "after " << moves << " moves";
  EXPECT_GE(Manager()->scoreSystem->Score(), 1500);
  EXPECT_EQ(View(), Step(1));
  ExpectWindow(4, 11);
}

TEST_F(LongLaneTest, ALongFrameStopsTheViewOnItsStepInsteadOfCarryingItPast) {
  StartLane();
  lane->currentStepIndex = 1;
  const Vec3 target = Step(1);
  EXPECT_FALSE(lane->StepTowardsTarget(0.1f));
  EXPECT_TRUE(lane->StepTowardsTarget(30));  // Far more than the way left.
  EXPECT_EQ(View(), target);
  EXPECT_TRUE(lane->StepTowardsTarget(30));
  EXPECT_EQ(View(), target);
}

TEST_F(LongLaneTest, AWindowBeyondTheBoardIsClampedToIt) {
  StartLane();
  lane->DisableTilesInRange(-4, 40, 0, 7);
  ExpectWindow(0, 11, true);
  lane->DisableTilesInRange(9, 3, 0, 7);  // Bounds the wrong way round play nothing.
  ExpectWindow(12, 11, true);
}

}  // namespace
