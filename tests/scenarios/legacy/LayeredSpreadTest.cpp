/*
 * Checks how layered thistles choose where to spread. Each test starts the level through the
 * fixture and then calls the controller directly instead of playing the moves that would set it
 * off. Thistles with a single layer go first, a plain search steps in when there are none, and a
 * hit resets the group's count of quiet turns.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/replicator/ZRReplicatorLayeredController.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

constexpr int kThistle = 13;

/// content/levels/tests/layered-spread.level: a one-layer thistle at 0,0 and a three-layer one at
/// 0,9 that spread with two layers after three moves without a hit.
class LayeredSpreadTest : public LevelTest {
 protected:
  // Starts the level as well as finding the controller, so a test calls it once, before it looks
  // at any piece.
  Ref<ZRReplicatorLayeredController> Spreader() {
    StartLevel("layered-spread");
    return FindComponent<ZRReplicatorLayeredController>();
  }
  static Ref<Match3BoardPiece> PieceAt(int row, int col) {
    return Manager()->gameBoard()->Item(row, col);
  }
  static int Thistles() {
    int count = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      if (tile->tileType == kThistle) ++count;
    return count;
  }
};

TEST_F(LayeredSpreadTest, AThistleDownToOneLayerSpreadsFirst) {
  const auto spreader = Spreader();
  ASSERT_TRUE(spreader);
  ASSERT_EQ(spreader->replicationGroups.size(), 1u);
  // Only the single-layer thistle can spread now.
  for (const auto& [piece, priority] : spreader->GetPosiblePiecesToGrowOn(PieceAt(0, 0), 0))
    EXPECT_EQ(priority, 0);
  // The lower number wins: cells beside the three-layer thistle get 1, so the new one must grow
  // beside 0,0.
  for (const auto& [piece, priority] : spreader->GetPosiblePiecesToGrowOn(PieceAt(0, 9), 0))
    EXPECT_EQ(priority, 1);

  spreader->Replicate(spreader->replicationGroups[0]);
  // Static, and read straight after the call that sets it.
  const auto grown = ZRReplicatorLayeredController::lastCandidatePiece;
  ASSERT_TRUE(grown);
  const Cell at{grown->BoardPosition.row, grown->BoardPosition.col};
  EXPECT_TRUE((at.row == 0 && at.col == 1) || (at.row == 1 && at.col == 0))
      << at.row << "," << at.col;
  const auto tile = grown->Tile().As<MetalBlockerTile>();
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->tileType, kThistle);
  EXPECT_EQ(tile->NumLayers, 2);
  // The two thistles of the level and the new one.
  EXPECT_EQ(Thistles(), 3);
}

TEST_F(LayeredSpreadTest, WithNoThistleReadyThePlainSearchStillGrowsOne) {
  const auto spreader = Spreader();
  ASSERT_TRUE(spreader);
  // With two layers here and three on the other, no thistle is down to one.
  PieceAt(0, 0)->Tile().As<MetalBlockerTile>()->NumLayers = 2;
  spreader->Replicate(spreader->replicationGroups[0]);
  EXPECT_EQ(Thistles(), 3);
}

TEST_F(LayeredSpreadTest, AHitThatOnlyStripsALayerStartsTheGroupsCountOver) {
  const auto spreader = Spreader();
  ASSERT_TRUE(spreader);
  // A reference and not a copy, so that the controller's change to the group can be seen below.
  auto& group = spreader->replicationGroups[0];
  // Starts above 0, or the reset could not be told from no change.
  group.turnsWithOutImpacts = 1;
  const auto thick = PieceAt(0, 9)->Tile().As<BlockerTile>();
  ASSERT_TRUE(thick);
  // Raises the hit event by itself, leaving the thistle's layers as they are.
  BlockerTile::OnWasBlockerHit(thick);
  EXPECT_EQ(group.turnsWithOutImpacts, 0);
  EXPECT_TRUE(group.wasHit);
}

}  // namespace
