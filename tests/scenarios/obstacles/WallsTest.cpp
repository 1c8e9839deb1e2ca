/*
 * Breaks walls by a match, by blasts and by direct hits, and asks the walls manager which still
 * stand. The manager answers at once, but the goal's count and the wall's own object are read
 * after Settle, which gives the broken wall time to finish. All the tests share the "walls" level,
 * where the wall left of {1, 3} takes two hits.
 */
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/obstacles/walls/WallPieceBlockerRenderer.h"
#include "game/match3/obstacles/walls/WallPieceTile.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class WallsTest : public LevelTest {
 protected:
  static Shared<WallPiecesManager> Walls() {
    return Manager()->BoardRenderer()->GetComponent<Board>()->wallPiecesManager();
  }
  // Inactive objects are included because a broken wall is switched off, not destroyed. Side 0 is
  // used here for a left wall and side 1 for a top one. The cell needs a tile, since the piece is
  // reached through it.
  static Ref<WallPieceBlockerRenderer> WallAt(Cell cell, int side) {
    const auto piece = TileAt(cell)->BoardPiece();
    const auto tile = piece->GetComponentInChildren<WallPieceTile>(Inactive::Include);
    return tile->wallPiecesTileChildren.at(side)->GetComponent<WallPieceBlockerRenderer>();
  }
  int Collected() {
    return Manager()
        ->BoardRenderer()
        ->GetComponentInChildren<WinCollectTiles>()
        ->GetCollectedCount();
  }
  void Settle() {
    Game().StepSeconds(2);
    Level().WaitForStableBoard();
  }
};

TEST_F(WallsTest, AMatchOnBothSidesBreaksAWallAndItFliesToTheGoal) {
  StartLevel("walls");
  ASSERT_TRUE(Walls()->DoesWallPieceExist(3, 1, WallPieces::Left));
  Swap({2, 2}, {3, 2});
  Settle();
  EXPECT_FALSE(Walls()->DoesWallPieceExist(3, 1, WallPieces::Left));
  EXPECT_EQ(Collected(), 1);
}

TEST_F(WallsTest, NoTileIsSwappedAcrossAWall) {
  StartLevel("walls");
  const auto left = TileAt({1, 2});
  Level().Swap({1, 2}, {1, 3});
  Settle();
  EXPECT_EQ(TileAt({1, 2}), left);
}

TEST_F(WallsTest, AStrongWallTakesTwoHitsUnlessASledRunsIntoIt) {
  StartLevel("walls");
  const auto walls = Walls();
  walls->BombDestroyWalls(1, 3);
  EXPECT_TRUE(walls->DoesWallPieceExist(1, 3, WallPieces::Left));
  // The first blast takes one layer and leaves one, so the wall still exists for the second.
  EXPECT_EQ(WallAt({1, 3}, 0)->GetWallLayerCount(), 1);
  Settle();
  walls->BombDestroyWalls(1, 3);
  EXPECT_FALSE(walls->DoesWallPieceExist(1, 3, WallPieces::Left));

  walls->DirectionDestroyWalls(4, 3, WallPieces::Top, /*forceDestroy=*/true);
  EXPECT_FALSE(walls->DoesWallPieceExist(4, 3, WallPieces::Top));
  EXPECT_TRUE(walls->GetIfBoardHasWallPieces());
}

TEST_F(WallsTest, AWallWithoutParticlesStillGoesAndCounts) {
  StartLevel("walls");
  // The prefab is cleared before the hit, so breaking the wall has no particles to spawn.
  WallAt({4, 3}, 1)->destroyParticlesPrefab = nullptr;
  Walls()->DirectionDestroyWalls(4, 3, WallPieces::Top, false);
  Settle();
  EXPECT_FALSE(WallAt({4, 3}, 1)->sceneObject->ActiveSelf());
  EXPECT_EQ(Collected(), 1);
}

TEST_F(WallsTest, ThePairOfColourBombsBreaksEveryWallOnce) {
  StartLevel("walls");
  Walls()->DestroyAllWallsOnBoard();
  // One pass costs each wall a single hit: the two-hit wall survives it and the others go.
  EXPECT_TRUE(Walls()->DoesWallPieceExist(1, 3, WallPieces::Left));
  EXPECT_FALSE(Walls()->DoesWallPieceExist(3, 1, WallPieces::Left));
  EXPECT_FALSE(Walls()->DoesWallPieceExist(4, 3, WallPieces::Top));
}

}  // namespace
