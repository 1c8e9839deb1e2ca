/*
 * Plays the "boulders" level to check obstacles that hold a cell until they are cleared. A boulder
 * wears down layer by layer through matches beside it or a hit on its cover, while a heap ignores
 * hits and goes when a goal is met. In both cases the freed cell then fills with a falling tile.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/stationary/ClearableObstacleBehavior.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/boulders.level
class StationaryObstacleTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("boulders");
  }
  static Ref<Match3BoardPiece> Piece(Cell cell) { return Manager()->gameBoard()->FindPiece(cell); }
};

TEST_F(StationaryObstacleTest, ABoulderHoldsItsCellUntilItsLastLayerAndThenTilesFallIn) {
  const auto cell = Piece({1, 2});
  const auto boulder = cell->GetComponent<StationaryObstacleBehavior>();
  ASSERT_TRUE(boulder);
  // IsEmpty is true while the boulder holds the cell and false once it is cleared, even before a
  // tile arrives, so it does not mean that a tile is absent.
  EXPECT_TRUE(cell->IsEmpty());
  EXPECT_FALSE(cell->allowTileFalling);
  EXPECT_EQ(cell->GetLayersLeft(), 2);

  Swap({1, 3}, {1, 4});  // Three green pieces beside it.
  // Three matched tiles take a single layer, from 2 to 1.
  EXPECT_EQ(cell->GetLayersLeft(), 1);
  EXPECT_TRUE(cell->IsEmpty());
  EXPECT_FALSE(TileAt({1, 2}));

  int cleared = 0;
  const auto heard = StationaryObstacleBehavior::OnClearedStationaryObstacle.AddOwnerless(
      [&cleared] { ++cleared; });
  cell->coveredBy->HitCover(/*forceDestroy=*/true);  // As a boost would.
  // Removed right after the hit, since the handler counts into a local; the event is therefore
  // expected during HitCover itself.
  StationaryObstacleBehavior::OnClearedStationaryObstacle.Remove(heard);
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(boulder->IsCleared());
  EXPECT_FALSE(cell->IsEmpty());
  EXPECT_TRUE(cell->allowTileFalling);
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  EXPECT_TRUE(TileAt({1, 2}));
}

TEST_F(StationaryObstacleTest, AHeapGoesOnceTheGoalOfItsLayerIsMet) {
  const auto cell = Piece({0, 5});
  const auto heap = cell->GetComponent<ClearableObstacleBehavior>();
  ASSERT_TRUE(heap);
  // Nothing wears it down.
  cell->HitPiece();
  EXPECT_FALSE(heap->IsCleared());
  const auto sweep = [this](int col) {
    TileAt({4, col})->ForceTileDestroy();
    Game().StepSeconds(2);  // The leaves fly to the goal first.
    Level().WaitForStableBoard();
  };
  // Three sweeps leave the goal short, and the fourth, at column 3, meets it.
  for (int col = 0; col < 3; ++col) sweep(col);
  EXPECT_FALSE(heap->IsCleared());
  sweep(3);
  EXPECT_TRUE(heap->IsCleared());
  EXPECT_FALSE(cell->IsEmpty());
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  EXPECT_TRUE(TileAt({0, 5}));
}

}  // namespace
