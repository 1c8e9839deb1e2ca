/*
 * Plays the "surprises" level to check that a destroyed box stops counting as intact at once,
 * while the tiles it sends arrive later and land on the cells it prefers.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/surprise/SurpriseBoxTile.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class SurpriseBoxTest : public LevelTest {
 protected:
  // Counts just the bombs resting on their piece, so those still in flight are left out.
  static std::vector<Cell> BombCells() {
    std::vector<Cell> cells;
    for (const auto& tile : AbstractTile::allInstantiatedTiles) {
      if (tile && tile->tileType == TileTypeAsset::BOMB && tile->IsOnItsPiece())
        cells.push_back(
            {tile->BoardPiece()->BoardPosition.row, tile->BoardPiece()->BoardPosition.col});
    }
    return cells;
  }
};

TEST_F(SurpriseBoxTest, ABurstBoxSendsItsTilesToTheCellsThatItPrefers) {
  StartLevel("surprises");
  const auto box = TileAt({0, 0}).As<SurpriseBoxTile>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->NumLayers, 1);
  EXPECT_TRUE(Obstacles::IsIntactSurpriseBox(box));
  box->Destroy();
  EXPECT_TRUE(box->isDestroyed());
  EXPECT_FALSE(Obstacles::IsIntactSurpriseBox(box));
  Game().StepSeconds(0.45);
  // At 0.45 seconds no bomb has landed yet, although the box already reports itself destroyed.
  EXPECT_TRUE(BombCells().empty());
  Game().StepSeconds(3);
  Level().WaitForStableBoard();
  const auto bombs = BombCells();
  ASSERT_EQ(bombs.size(), 3u);
  // All three bombs must land in row 5.
  for (const Cell& cell : bombs) EXPECT_EQ(cell.row, 5);
  EXPECT_FALSE(box);
}

TEST_F(SurpriseBoxTest, ABoxWithLayersOfItsOwnKeepsThem) {
  StartLevel("surprises");
  // The box at {0, 0} has one layer, while this one keeps the 3 of its own.
  EXPECT_EQ(TileAt({0, 6}).As<SurpriseBoxTile>()->NumLayers, 3);
}

}  // namespace
