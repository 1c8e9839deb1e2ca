#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"
#include "game/match3/obstacles/symbols/WinFindSymbols.h"
#include "game/match3/render/pieces/CarpetBehaviorRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class GroundObstaclesTest : public LevelTest {
 protected:
  static Ref<Match3BoardPiece> PieceAt(Cell cell) { return Manager()->gameBoard()->Item(cell); }
  static bool HasFrost(Cell cell) {
    return CarpetController::Current()->BoardPieceIsCarpeted(PieceAt(cell));
  }
  /// Whether the frost on a cell shows its hem on that side; false before it is drawn.
  static bool ShowsHem(Cell cell,
                       Ref<EdgeBackgroundBoardPieceRenderer> CarpetBehaviorRenderer::* side) {
    const auto frost = PieceAt(cell)->GetComponentInChildren<CarpetBehaviorRenderer>();
    return frost && frost->initialized && frost->rendererIsShowing &&
           (frost.Get()->*side)->borderObject->ActiveSelf();
  }
};

TEST_F(GroundObstaclesTest, LeavesThinOutAndGo) {
  StartLevel("layer-stacks");
  const auto piece = PieceAt({2, 4});
  const auto leaves = piece->GetComponentInChildren<LayeredBoardPieceRenderer>();
  ASSERT_TRUE(leaves);
  for (int layer = 2; layer >= 0; --layer) {
    EXPECT_EQ(leaves->spriteRenderer->sprite, leaves->sprites[layer]);
    piece->HitPiece();
  }
  EXPECT_TRUE(StepUntil([&] { return !leaves; }));
}

TEST_F(GroundObstaclesTest, AnAcornFliesOutWhenItsLastCellIsClear) {
  StartLevel("acorn-hunt");
  const auto goal = FindComponent<WinFindSymbols>();
  int found = 0;
  BuriedSymbol::OnBuriedSymbolFound.Add(goal, [&] { ++found; });
  for (const Cell cell : {Cell{3, 1}, {3, 2}, {4, 1}, {4, 1}}) PieceAt(cell)->HitPiece();
  EXPECT_EQ(found, 0);
  PieceAt({4, 2})->HitPiece();
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(StepUntil([&] { return goal->GetObjectivesLeft() == 2; }));
}

TEST_F(GroundObstaclesTest, AMatchOnFrostSpreadsIt) {
  StartLevel("frost-edge");
  const auto goal = Manager()->WinConditions()->GetWinConditions().at(0);
  EXPECT_EQ(goal->GetObjectivesLeft(), 22);
  Level().Swap({2, 3}, {3, 3});
  ASSERT_TRUE(StepUntil([] { return HasFrost({3, 2}); }));
  EXPECT_TRUE(HasFrost({3, 3}));
  EXPECT_EQ(goal->GetObjectivesLeft(), 20);
}

TEST_F(GroundObstaclesTest, ALineCarriesFrostOnlyBeyondWhereItMetSome) {
  StartLevel("frost-edge");
  Level().DoubleTap({1, 0});
  ASSERT_TRUE(StepUntil([] { return HasFrost({1, 5}); }));
  EXPECT_TRUE(HasFrost({1, 3}));
  EXPECT_FALSE(HasFrost({1, 1}));
}

// A hem shows where frost ends. Frost laid on a cell joins that of its eight neighbours when the
// next tile goes, wherever that tile is: beside the frost, or rows away.
TEST_F(GroundObstaclesTest, FrostJoinsTheFrostLaidBesideItWhereverATileGoes) {
  using R = CarpetBehaviorRenderer;
  StartLevel("frost-edge");
  StepUntil("the frost to be drawn", [] { return ShowsHem({1, 2}, &R::rightEdge); });
  ASSERT_TRUE(ShowsHem({3, 1}, &R::rightEdge));

  // Laid where no tile goes: the frost beside it is redrawn only when a tile goes.
  CarpetController::Current()->SpreadCarpetToPiece(PieceAt({1, 3}));
  Game().Step(3);
  EXPECT_TRUE(ShowsHem({1, 2}, &R::rightEdge));

  // The match of (3, 1) to (3, 3), two rows below, spreads frost beside that of (3, 1): the hems
  // between go in the same frame, far from the match as beside it.
  Level().Swap({2, 3}, {3, 3});
  StepUntil("the frost at (3, 1) to join", [] { return !ShowsHem({3, 1}, &R::rightEdge); });
  EXPECT_FALSE(ShowsHem({1, 2}, &R::rightEdge));
  ASSERT_TRUE(HasFrost({3, 3}));
  StepUntil("the new frost to be drawn",
            [] { return ShowsHem({1, 3}, &R::rightEdge) && ShowsHem({3, 3}, &R::rightEdge); });
  EXPECT_FALSE(ShowsHem({1, 2}, &R::rightEdge));
  EXPECT_FALSE(ShowsHem({1, 3}, &R::leftEdge));
  EXPECT_TRUE(ShowsHem({1, 2}, &R::leftEdge));
  EXPECT_TRUE(ShowsHem({1, 2}, &R::bottomEdge));
  EXPECT_FALSE(ShowsHem({3, 1}, &R::rightEdge));
  EXPECT_TRUE(ShowsHem({3, 1}, &R::leftEdge));
  EXPECT_FALSE(ShowsHem({3, 2}, &R::leftEdge));
  EXPECT_FALSE(ShowsHem({3, 2}, &R::rightEdge));
  EXPECT_FALSE(ShowsHem({3, 3}, &R::leftEdge));
}

TEST_F(GroundObstaclesTest, TheFrostInPlayIsThatOfTheBoardInPlayAndOnlyWhileItIsActive) {
  StartLevel("frost-edge");
  const auto board = Manager()->ActiveBoard();
  const auto frost = CarpetController::Current();
  ASSERT_TRUE(frost);
  EXPECT_EQ(frost, board->GetComponentInChildren<CarpetController>());
  if (frost->sceneObject != board->sceneObject) {
    frost->sceneObject->SetActive(false);
    EXPECT_FALSE(CarpetController::Current());
    frost->sceneObject->SetActive(true);
    EXPECT_EQ(CarpetController::Current(), frost);
  }
  StartLevel("layer-stacks");
  EXPECT_FALSE(CarpetController::Current());
  StartLevel("frost-edge");
  ASSERT_TRUE(CarpetController::Current());
  EXPECT_NE(CarpetController::Current(), frost);
}

}  // namespace
