/*
 * Plays levels with ice, snow, crates, moss and cakes, and checks how each responds to hits. Tests
 * take references to tiles before acting on them, because a cell may hold another tile afterwards;
 * a reference turns false once its tile is destroyed. Hits come from real swaps or from Hit, which
 * destroys the tile directly and waits for the board to settle.
 */
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/obstacles/moss/MossTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class BlockersTest : public LevelTest {
 protected:
  void Hit(Cell cell) {
    TileAt(cell)->Destroy();
    Level().WaitForStableBoard();
  }
};

TEST_F(BlockersTest, AMatchTakesOneLayerFromEachNeighbourAndFreesWhatSnowHid) {
  StartLevel("blockers");
  const auto ice = TileAt({0, 0}).As<IceBlockerTile>();
  const auto snow = TileAt({0, 1});
  const auto crate = TileAt({0, 2}).As<BlockerTile>();
  std::vector<Ref<AbstractTile>> hits;
  // Registered under the manager so that RemoveAll can take it off again before the captured list
  // goes out of scope.
  BlockerTile::OnWasBlockerHit.Add(Manager(), [&](Ref<BlockerTile> tile) { hits.push_back(tile); });
  Swap({1, 2}, {2, 2});
  BlockerTile::OnWasBlockerHit.RemoveAll(Manager());

  // Falling tiles may cause further hits, so only the first three are compared, in whichever order
  // they came.
  ASSERT_GE(hits.size(), 3u);
  EXPECT_TRUE(
      std::is_permutation(hits.begin(), hits.begin() + 3, TileList{ice, snow, crate}.begin()));
  EXPECT_FALSE(snow);
  EXPECT_TRUE(std::ranges::any_of(AbstractTile::allInstantiatedTiles, [](const auto& tile) {
    return tile->tileType == TileTypeAsset::BOMB && tile->IsOnItsPiece();
  }));
}

TEST_F(BlockersTest, ASheetOfIceBecomesACageAndThenFreesItsTile) {
  StartLevel("blockers");
  const auto ice = TileAt({0, 0}).As<IceBlockerTile>();
  EXPECT_FALSE(ice->CanBeMatched());

  Hit({0, 0});
  const auto held = ice->GetInnerTileInCage();
  ASSERT_TRUE(held);
  EXPECT_TRUE(ice->CanBeMatched());
  EXPECT_FALSE(ice->hasColateralHits);
  EXPECT_EQ(ice->tileColor, held->tileColor);

  // The first hit turned the sheet into a cage; two more free the very tile that was held, not a
  // copy.
  Hit({0, 0});
  Hit({0, 0});
  EXPECT_EQ(TileAt({0, 0}), held);
}

TEST_F(BlockersTest, AnUnhitBlockerRegrowsUpToItsCeiling) {
  StartLevel("blockers");
  const auto crate = TileAt({0, 2}).As<BlockerTile>();
  crate->canRegen = true;
  crate->maxRegenLayers = 3;
  crate->RegenTile();
  crate->RegenTile();
  EXPECT_EQ(crate->NumLayers, 3);
}

TEST_F(BlockersTest, MossSwallowsAPowerPieceFirstAndGivesItBack) {
  StartLevel("moss");
  Swap({0, 2}, {1, 2});
  ASSERT_TRUE(TileAt({3, 6}).Is<MossTile>());
  Hit({3, 6});
  EXPECT_EQ(TileAt({3, 6})->tileType, TileTypeAsset::BOMB);
}

TEST_F(BlockersTest, CakesAreCollectedAtTheBottomAndNowhereElse) {
  StartLevel("tea-time");
  const auto cake = TileAt({0, 3});
  Hit({0, 3});
  EXPECT_EQ(TileAt({0, 3}), cake);
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
}

}  // namespace
