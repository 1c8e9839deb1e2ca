/*
 * Checks a chime, a layered obstacle drawn by its cell's renderer, in cell {1, 2}. One test takes
 * its two layers, the first by a match and the second by a direct hit, and follows the cell until
 * a tile fills it. The other asks the renderer for its swing with no match beside it.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/layers/BellLayeredBoardPieceRenderer.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/chimes.level
class ChimeTest : public LevelTest {
 protected:
  using Direction = BellLayeredBoardPieceRenderer::BellAnimationDirection;

  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("chimes");
  }
  static Ref<Match3BoardPiece> Cell12() { return Manager()->gameBoard()->FindPiece({1, 2}); }
  // Null when the cell's renderer is of another kind, which is why the tests assert it first.
  static Ref<BellLayeredBoardPieceRenderer> Chime() {
    return Cell12()->pieceRenderer.As<BellLayeredBoardPieceRenderer>();
  }
};

TEST_F(ChimeTest, AMatchBesideItRingsItAwayFromThatSideAndTheLastLayerFreesTheCell) {
  const auto chime = Chime();
  ASSERT_TRUE(chime);
  EXPECT_EQ(Cell12()->GetLayersLeft(), 2);
  Swap({1, 3}, {1, 4});  // Three green pieces on its right.
  EXPECT_EQ(Cell12()->GetLayersLeft(), 1);
  EXPECT_EQ(chime->bellAnimationDirection(), Direction::HIT_FROM_RIGHT);
  EXPECT_TRUE(Cell12()->IsEmpty());

  // Hits the behaviour directly, so no second match is needed. No frame runs before the next two
  // checks: breaking the last layer must change both the bell and IsEmpty within this call.
  Cell12()->GetComponent<StationaryObstacleBehavior>()->HitBoardPiece();
  EXPECT_TRUE(chime->isBellDestroyed());
  EXPECT_FALSE(Cell12()->IsEmpty());
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  EXPECT_TRUE(TileAt({1, 2}));
}

TEST_F(ChimeTest, WithNothingGoingBesideItTheSwingAlternates) {
  const auto chime = Chime();
  ASSERT_TRUE(chime);
  // Each call moves the alternation on, so the order matters: right, left, right. An extra call in
  // between would swap the expected sides.
  EXPECT_EQ(chime->ChooseCorrectBellAnimation(), Direction::HIT_FROM_RIGHT);
  EXPECT_EQ(chime->ChooseCorrectBellAnimation(), Direction::HIT_FROM_LEFT);
  EXPECT_EQ(chime->ChooseCorrectBellAnimation(), Direction::HIT_FROM_RIGHT);
}

}  // namespace
