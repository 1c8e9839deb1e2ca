/*
 * Plays the "sleds" level, whose sleds are told apart by the direction they ride. Hits wear down
 * the ice on a sled, and the last one launches it along its lane, where it breaks walls, lays
 * frost or meets obstacles until it is gone. Ride carries out that whole sequence, so the tests
 * record walls, layers and frost before it and compare them afterwards. Launches are read from the
 * goal's collected count.
 */
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/bell/BellTile.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/carving/WoodCarvingTile.h"
#include "game/match3/obstacles/sled/Sled.h"
#include "game/match3/obstacles/sled/SledRenderer.h"
#include "game/match3/obstacles/sled/WinCollectSleds.h"
#include "game/match3/obstacles/tree/TreeMechanic.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/sleds.level: a sled riding right with three hits to go, one riding up
/// from frost and one riding left into an oak, each with one hit to go.
class SledTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("sleds");
  }

  // Gives null when no sled rides that way, which includes a sled that has already launched and
  // gone.
  static Ref<Sled> SledGoing(SledDirection direction) {
    for (const auto& sled : FindComponents<Sled>()) {
      if (sled->configuration().sledDirection == direction) return sled;
    }
    return nullptr;
  }
  static Ref<Match3BoardPiece> Piece(Cell cell) { return Manager()->gameBoard()->FindPiece(cell); }
  static Shared<WallPiecesManager> Walls() {
    return Manager()->BoardRenderer()->GetComponent<Board>()->wallPiecesManager();
  }
  static int Launched() { return FindComponent<WinCollectSleds>()->GetCollectedCount(); }

  /// Deals the hits and lets the ride run out.
  void Ride(Ref<Sled> sled, int hits) {
    for (int hit = 0; hit < hits; ++hit) sled->HitCover(/*forceDestroy=*/false);
    // The fixed three seconds let the ride play out before the wait for the board, so results are
    // read after tiles have settled.
    Game().StepSeconds(3);
    Level().WaitForStableBoard();
  }
};

TEST_F(SledTest, OnlyEffectsCrackTheIceAndALineCountsOnce) {
  const auto sled = SledGoing(SledDirection::Right);
  ASSERT_TRUE(sled);
  EXPECT_EQ(sled->HitsRemaining(), 3);
  EXPECT_FLOAT_EQ(sled->renderer()->iceScale(), 0.6f);

  Swap({2, 2}, {2, 3});  // Three green tiles beside it.
  EXPECT_EQ(sled->HitsRemaining(), 3);

  DoubleTap({0, 6});  // The row piece's line stops at the sled.
  EXPECT_EQ(sled->HitsRemaining(), 2);
  // The ice shrinks with the hits left: 0.6 at three and 0.4 at two, so 0.2 for this hit.
  EXPECT_FLOAT_EQ(sled->renderer()->iceScale(), 0.4f);
  EXPECT_FALSE(sled->sledHasLaunched());
}

TEST_F(SledTest, TheBrokenEdgeShowsOnlyWhileTheIceIsPartlyGone) {
  const auto edge = SledGoing(SledDirection::Right)->renderer()->maskFollower();
  ASSERT_TRUE(edge);
  // Whole ice shows no edge, 0.8 and 0.2 show it fully, and at 0.05 it is half faded, so it
  // disappears smoothly as the ice runs out.
  for (const auto [scale, alpha] : {std::pair{1.f, 0.f}, {0.8f, 1.f}, {0.2f, 1.f}, {0.05f, 0.5f}}) {
    edge->UpdateAlpha(scale);
    EXPECT_NEAR(edge->alpha(), alpha, 1e-5f) << "at " << scale;
  }
}

TEST_F(SledTest, ARideBreaksWallsAndOnlyHitsTheObstaclesItSpares) {
  const auto sled = SledGoing(SledDirection::Right);
  const auto bell = TileAt({0, 5}).As<BellTile>();
  const auto carving = TileAt({1, 4}).As<WoodCarvingTile>();
  ASSERT_TRUE(bell && carving);
  const int bellLayers = bell->NumLayers;
  // The wall must exist beforehand, or its absence after the ride would prove nothing.
  ASSERT_TRUE(Walls()->DoesWallPieceExist(0, 3, WallPieces::Left));

  Ride(sled, 3);
  EXPECT_EQ(Launched(), 1);
  EXPECT_FALSE(sled);
  EXPECT_FALSE(Walls()->DoesWallPieceExist(0, 3, WallPieces::Left));
  // The bell must outlive the ride with its layers unchanged, while the carving must survive with
  // one layer.
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->NumLayers, bellLayers);
  ASSERT_TRUE(carving);
  EXPECT_EQ(carving->NumLayers, 1);
  // Its cells are played again.
  EXPECT_FALSE(Piece({0, 0})->IsCovered());
  EXPECT_TRUE(TileAt({1, 1}));
}

TEST_F(SledTest, ASledFromFrostLaysItOnItsLaneAndBreaksTheTopWallsOnIt) {
  const auto carpet = CarpetController::Current();
  ASSERT_TRUE(carpet);
  ASSERT_TRUE(Walls()->DoesWallPieceExist(4, 2, WallPieces::Top));
  // A cell of the lane starts without frost, so the frost found later comes from the ride.
  EXPECT_FALSE(carpet->BoardPieceIsCarpeted(Piece({2, 3})));

  Ride(SledGoing(SledDirection::Up), 1);
  EXPECT_EQ(Launched(), 1);
  EXPECT_FALSE(Walls()->DoesWallPieceExist(4, 2, WallPieces::Top));
  // The lane is two cells wide: columns 2 and 3 over rows 0 to 5. Column 4, just beside it, must
  // stay bare.
  for (int row = 0; row < 6; ++row) {
    EXPECT_TRUE(carpet->BoardPieceIsCarpeted(Piece({row, 2}))) << row;
    EXPECT_TRUE(carpet->BoardPieceIsCarpeted(Piece({row, 3}))) << row;
  }
  EXPECT_FALSE(carpet->BoardPieceIsCarpeted(Piece({2, 4})));
}

TEST_F(SledTest, ASledThroughATreeMakesItBlowOnce) {
  const auto tree = FindComponent<TreeMechanic>();
  ASSERT_TRUE(tree);
  Ride(SledGoing(SledDirection::Left), 1);
  EXPECT_EQ(Launched(), 1);
  // A tree emptied of its hits must not blow again at every stable board from now on.
  for (int board = 0; board < 3; ++board) {
    // Each pass gives the tree another stable board at which it could trigger again.
    Game().StepSeconds(1);
    Level().WaitForStableBoard();
    EXPECT_FALSE(tree->Triggered()) << board;
  }
}

}  // namespace
