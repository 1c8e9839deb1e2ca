#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"
#include "game/match3/obstacles/symbols/WinFindSymbols.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class GroundObstaclesTest : public LevelTest {
 protected:
  static Ref<Match3BoardPiece> PieceAt(Cell cell) { return Manager()->gameBoard()->Item(cell); }
  static bool HasFrost(Cell cell) {
    return CarpetController::Current()->BoardPieceIsCarpeted(PieceAt(cell));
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
