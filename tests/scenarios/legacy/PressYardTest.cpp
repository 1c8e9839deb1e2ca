#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/compactor/AsteroidWorm.h"
#include "game/match3/legacy/compactor/CompactorProps.h"
#include "game/match3/legacy/compactor/TrashCompactorBoardController.h"
#include "game/match3/legacy/compactor/WallController.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/compactor.level: an eight by eight board under the press yard, whose beam
/// steps up every move and which presses the bottom row away with 19, 14, 9 and 4 moves left.
class PressYardTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    _wallListener = TrashCompactorBoardController::OnWallShouldMove.AddOwnerless([this](int turn) {
      wallTurns.push_back(turn);
      wallTimes.push_back(Time::Now());
    });
    _tilesListener = AbstractTileRenderer::OnAppearEffectsFinished.AddOwnerless([this] {
      if (tilesAppeared < 0) tilesAppeared = Time::Now();
    });
  }
  void TearDown() override {
    TrashCompactorBoardController::OnWallShouldMove.Remove(_wallListener);
    AbstractTileRenderer::OnAppearEffectsFinished.Remove(_tilesListener);
    LevelTest::TearDown();
  }

  void StartPressYard() {
    StartLevel("compactor");
    compactor = FindComponent<TrashCompactorBoardController>();
    ASSERT_TRUE(compactor);
  }
  static int MovesLeft() { return Manager()->LoseCondition().As<LoseMoves>()->remainingMoves(); }
  static Ref<GameBoard> Grid() { return Manager()->gameBoard(); }
  static bool InputOn() { return Manager()->tileSwitchInput->IsInputEnabled(); }
  /// Whether every cell of the row (or column) has left the grid.
  static bool RowGone(int row) {
    for (int col = 0; col < Grid()->numColumns; ++col)
      if (Grid()->Item(row, col)) return false;
    return true;
  }
  static bool ColumnGone(int col) {
    for (int row = 0; row < Grid()->numRows; ++row)
      if (Grid()->Item(row, col)) return false;
    return true;
  }
  static int RowsGone() {
    int gone = 0;
    for (int row = 0; row < Grid()->numRows; ++row) gone += RowGone(row);
    return gone;
  }
  /// Starts a reduction of one line at once and waits for the next move.
  void ReduceNow(int steps = 1) {
    compactor->StartAction(steps);
    EXPECT_FALSE(InputOn()) << "no swaps while the board shrinks";
    Level().WaitForStableBoard();
  }

  Ref<TrashCompactorBoardController> compactor;
  std::vector<int> wallTurns;
  std::vector<double> wallTimes;
  double tilesAppeared = -1;  ///< When the tiles of the first board had all come in.

 private:
  Delegate<int> _wallListener;
  Delegate<> _tilesListener;
};

TEST_F(PressYardTest, TheBeamStepsEveryMoveAndTheBottomRowsGoOnTheirTurnsDownToThree) {
  StartPressYard();
  // The first step comes 1.5 s after the tiles land, before the first move; there is no reduction
  // for the starting moves.
  ASSERT_EQ(wallTurns, std::vector<int>{24});
  ASSERT_GE(tilesAppeared, 0);
  EXPECT_NEAR(wallTimes[0] - tilesAppeared, 1.5, 0.05);
  EXPECT_EQ(RowsGone(), 0);
  const auto wall = FindComponent<WallController>();
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->wallCurrentPosition, 0.045f, 1e-5);

  // A reduction on each of the next six moves: the bottom side stops once three rows are left.
  compactor->oneUseActions.clear();
  for (int turn = 23; turn >= 18; --turn) compactor->oneUseActions.emplace_back(turn);
  const std::vector<int> expectedGone{1, 2, 3, 4, 5, 5};
  for (int move = 0; move < 6; ++move) {
    const int counted = compactor->actionsCounter;
    Level().MakeBestMove();
    ASSERT_TRUE(Game().StepUntil([&] { return compactor->actionsCounter > counted; }, 10));
    EXPECT_FALSE(InputOn());
    Level().WaitForStableBoard();
    EXPECT_EQ(RowsGone(), expectedGone[move]) << "with " << MovesLeft() << " moves left";
  }
  for (int row = 7; row >= 3; --row) EXPECT_TRUE(RowGone(row)) << row;
  EXPECT_FALSE(RowGone(2));
  EXPECT_EQ(compactor->reductions[0].relativeStartIndex, 5);
  EXPECT_EQ(wallTurns, (std::vector<int>{24, 23, 22, 21, 20, 19, 18}));
  EXPECT_NEAR(wall->wallCurrentPosition, 7 * 0.045f, 1e-4);
  Game().StepSeconds(3.1);  // Hints come back 3 s after a reduction.
  EXPECT_EQ(Manager()->hintsController->HintDisableLock, 0);
  EXPECT_EQ(compactor->WallActionsDelay(), MovesLeft() - 17 - 1);
}

TEST_F(PressYardTest, TwoSidesTogetherTakeARowAndAColumnInOneStep) {
  StartPressYard();
  compactor->reductions = {{ReduceKind::TopToBottom, 0}, {ReduceKind::LeftToRight, 0}};
  const auto corner = Grid()->Item(0, 0);
  ReduceNow();
  EXPECT_TRUE(RowGone(0));
  EXPECT_TRUE(ColumnGone(0));
  EXPECT_FALSE(RowGone(1));
  EXPECT_FALSE(corner->isEnabled);
  ReduceNow(2);  // Two steps of one reduction.
  EXPECT_TRUE(RowGone(2) && ColumnGone(2));
  EXPECT_FALSE(RowGone(3) || ColumnGone(3));
  EXPECT_EQ(compactor->reductions[0].relativeStartIndex, 3);
  EXPECT_EQ(compactor->reductions[1].relativeStartIndex, 3);
  // Past the limit of its side a reduction takes nothing and its count stays.
  compactor->reductions = {{ReduceKind::TopToBottom, 6}, {ReduceKind::None, 0}};
  ReduceNow();
  EXPECT_FALSE(RowGone(6));
  EXPECT_EQ(compactor->reductions[0].relativeStartIndex, 6);
}

TEST_F(PressYardTest, AReductionDoesNotWaitForASpawnedTileThatHasLandedOrGone) {
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "landed");
    StartPressYard();
    const auto tile = TileAt({2, 2});
    ASSERT_TRUE(tile && !tile->IsMoving());
    compactor->wasTileSpawned = true;
    compactor->spawnedTile = tile;
    if (gone) {
      Destroy(tile->sceneObject);
      Game().Step();
    }
    const int before = RowsGone();
    compactor->StartAction(1);
    EXPECT_TRUE(Game().StepUntil([&] { return RowsGone() == before + 1 && InputOn(); }, 5));
    EXPECT_FALSE(compactor->wasTileSpawned);
  }
}

TEST_F(PressYardTest, APressTakenAwayInTheMiddleOfAReductionGivesTheSwapsAndHintsBack) {
  StartPressYard();
  const int hints = Manager()->hintsController->HintDisableLock;
  compactor->StartAction(1);
  Game().Step();
  ASSERT_FALSE(InputOn());
  Destroy(compactor->sceneObject);
  Game().Step(2);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Manager()->hintsController->HintDisableLock, hints);
}

TEST_F(PressYardTest, ASkippedTurnMovesNoWallAndClearsTheFlag) {
  StartPressYard();
  compactor->skipAction = true;
  PlayBestMove();
  EXPECT_EQ(wallTurns, std::vector<int>{24}) << "the step for 23 is skipped";
  EXPECT_FALSE(compactor->skipAction);
  PlayBestMove();
  EXPECT_EQ(wallTurns, (std::vector<int>{24, 22}));
}

TEST_F(PressYardTest, TheKeeperWalksInFirstAndEveryStepThrowsChaffAndSparks) {
  // The goals are shown only once the keeper's entry has ended.
  std::vector<bool> keeperInAtGoals;
  const auto goals = Match3Logic::OnShowObjectivePanel.AddOwnerless([&] {
    const auto keeper = FindComponent<TrashCompactorQ7T7Behaviour>();
    keeperInAtGoals.push_back(keeper && keeper->myAnimator->GetCurrentStateInfo().IsName("Idle"));
  });
  StartPressYard();
  Match3Logic::OnShowObjectivePanel.Remove(goals);
  EXPECT_EQ(keeperInAtGoals, std::vector<bool>{true});
  const auto keeper = FindComponent<TrashCompactorQ7T7Behaviour>();
  ASSERT_TRUE(keeper && keeper->myAnimator);

  const auto steam = FindComponent<SteamParticlesController>();
  ASSERT_TRUE(steam);
  const auto parent = steam->transform;
  Game().StepSeconds(6);  // The bursts of the first step have gone.
  const int children = parent->ChildCount();
  TrashCompactorBoardController::OnWallShouldMove(3);
  for (const auto& chaff : steam->trashParticleEmisors)
    EXPECT_TRUE(chaff->GetComponent<ParticleSystem>()->IsPlaying());
  Game().StepSeconds(steam->maximumDelayForSparks + 0.1);
  ASSERT_EQ(parent->ChildCount(), children + 3) << "a burst at each of three spark points";
  int behind = 0;
  for (int i = children; i < parent->ChildCount(); ++i)
    behind += parent->Child(i)->GetComponent<ParticleSystem>()->sortingOrder == -1;
  EXPECT_EQ(behind, 1) << "the second right-hand burst is drawn behind";
  Game().StepSeconds(5);
  EXPECT_EQ(parent->ChildCount(), children);
}

/// content/levels/tests/worm-bite.level: an earthworm that bites the bottom row of an eight by
/// eight board away with 18, 13, 8 and 3 moves left.
using WormBiteTest = LevelTest;

TEST_F(WormBiteTest, TheJawRisesARowForEachBiteAndTheWormChompsWhenTheLevelIsLost) {
  StartLevel("worm-bite");
  const auto worm = FindComponent<AsteroidWormDestroyerController>();
  ASSERT_TRUE(worm && worm->animationsController);
  EXPECT_FLOAT_EQ(worm->reduceDuration, worm->biteTime);
  const auto jaw = worm->animationsController->botJaw;
  ASSERT_TRUE(jaw) << "the jaw announced itself";
  const auto pivot = jaw->Parent();
  const float rest = pivot->LocalPosition().y;
  const auto board = Manager()->gameBoard();
  const float rowStep =
      Distance(board->Item(0, 0)->transform->Position(), board->Item(1, 0)->transform->Position());

  const auto bite = [&] {
    worm->StartAction(1);
    Level().WaitForStableBoard();
  };
  bite();
  for (int col = 0; col < 8; ++col) EXPECT_FALSE(board->Item(7, col)) << col;
  EXPECT_NEAR(pivot->LocalPosition().y - rest, rowStep, 0.05f);
  // The second bite finds no piece in the row it aims at, and rises by the same step.
  bite();
  for (int col = 0; col < 8; ++col) EXPECT_FALSE(board->Item(6, col)) << col;
  EXPECT_NEAR(pivot->LocalPosition().y - rest, 2 * rowStep, 0.1f);

  const auto head = pivot->Parent()->GetComponent<Animator>();
  ASSERT_TRUE(head);
  EXPECT_FALSE(head->IsEnabled());
  Manager()->LoseCondition()->RaiseOnLoseChecked();
  EXPECT_TRUE(head->IsEnabled());
}

}  // namespace

namespace {

/// content/levels/tests/press-yard-after.level: a plain board, then the press yard on the second.
using PressYardAfterTest = LevelTest;

TEST_F(PressYardAfterTest, APressOfTheSecondBoardWaitsForItsBoardAndThenPresses) {
  StartLevel("press-yard-after");
  const auto first = Manager()->ActiveBoard();
  const auto press = FindComponent<TrashCompactorBoardController>(Inactive::Include);
  ASSERT_TRUE(press);
  EXPECT_FALSE(press->IsActiveAndEnabled()) << "it comes with its own board";
  const int rows = Manager()->gameBoard()->numRows;
  for (int move = 0; move < 25 && Manager()->ActiveBoard() == first; ++move) {
    PlayBestMove();
    EXPECT_EQ(press->actionsCounter, 0);
  }
  ASSERT_NE(Manager()->ActiveBoard(), first) << "the first board is won";
  EXPECT_EQ(rows, 7);
  ASSERT_TRUE(press->IsActiveAndEnabled());
  EXPECT_TRUE(FindComponent<TrashCompactorQ7T7Behaviour>()->myAnimator->IsActiveAndEnabled());
  // The beam takes its first step as its board starts.
  const auto wall = FindComponent<WallController>();
  ASSERT_TRUE(wall);
  EXPECT_TRUE(Game().StepUntil([&] { return wall->wallCurrentPosition > 0; }, 5));

  const auto board = Manager()->gameBoard();
  const int left = Manager()->LoseCondition().As<LoseMoves>()->remainingMoves();
  press->oneUseActions = {OneUseAction(left - 1)};
  Level().MakeBestMove();
  ASSERT_TRUE(Game().StepUntil([&] { return press->actionsCounter == 1; }, 10));
  Level().WaitForStableBoard();
  for (int col = 0; col < board->numColumns; ++col) EXPECT_FALSE(board->Item(7, col)) << col;
}

}  // namespace
