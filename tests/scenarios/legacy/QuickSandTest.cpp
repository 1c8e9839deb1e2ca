/*
 * Hits sand obstacles directly and checks both their state and the renderer that draws it. The pit
 * is struck through its tile, to see when the bomb it holds takes over its cell. The drift is
 * driven through its renderer alone, which keeps sand that can come back apart from the flagstone
 * layer that cannot.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/quicksand/QuickSandBlockerTile.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/quicksand.level: pits at 2,1 2,6 6,1 6,6 with a bomb in each, a drift of
/// two sand layers over a flagstone at 4,3 and one that bursts by layers at 4,4.
class QuickSandTest : public LevelTest {};

TEST_F(QuickSandTest, APitOfTwoLayersLetsItsBombGoAtTheThirdHit) {
  StartLevel("quicksand");
  const auto pit = TileAt({2, 1}).As<QuickSandBlockerTile>();
  ASSERT_TRUE(pit);
  const auto bomb = pit->spawnedTile;
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->tileType, 1);
  EXPECT_FALSE(bomb->isDestructible());
  EXPECT_TRUE(bomb->cantBeTarget());
  // The lambda adds one only when the announced pit is this one. It holds references to locals of
  // this test, so the listeners are cleared at the end.
  int announced = 0;
  QuickSandBlockerTile::OnQuickSandTileDestroyed.AddOwnerless(
      [&](Ref<QuickSandBlockerTile> which) { announced += which == pit; });
  const auto look = pit->tileGraphicController->GetRendererComponent().As<QuickSandCageRenderer>();
  ASSERT_TRUE(look);
  EXPECT_EQ(look->layers(), 2);

  // Two hits use up the two layers, yet the pit keeps its cell; the bomb is released by a hit that
  // finds no layer left.
  pit->TileDestroy(true, true, true, true);
  pit->TileDestroy(true, true, true, true);
  EXPECT_EQ(pit->NumLayers, 0);
  EXPECT_EQ(look->layers(), 0);
  EXPECT_FALSE(pit->isDestroying) << "its layers gone, it still holds the bomb";
  EXPECT_EQ(Manager()->gameBoard()->Item(2, 1)->Tile(), pit);

  pit->TileDestroy(true, true, true, true);
  // All three hits are announced, not just the one that frees the bomb.
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(Manager()->gameBoard()->Item(2, 1)->Tile(), bomb);
  EXPECT_EQ(bomb->BoardPiece(), Manager()->gameBoard()->Item(2, 1));
  EXPECT_TRUE(pit->isDestroying);
  Game().StepSeconds(2);  // Past the moment of immunity that a freed tile gets.
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(bomb->isDestructible());
  EXPECT_FALSE(bomb->cantBeTarget());
  PlayBestMove();
  EXPECT_FALSE(pit);
  QuickSandBlockerTile::OnQuickSandTileDestroyed.Clear();
}

TEST_F(QuickSandTest, ADriftIsSweptOffItsFlagstoneFirstAndItsSandNeverComesBackOnceGone) {
  StartLevel("quicksand");
  const auto drift = TileAt({4, 3}).As<MetalBlockerTile>();
  ASSERT_TRUE(drift);
  const auto look = drift->tileGraphicController->GetRendererComponent().As<QuickSandRenderer>();
  ASSERT_TRUE(look);
  EXPECT_EQ(look->totalLayers, 3);
  EXPECT_EQ(look->layersNonRegen, 1);
  EXPECT_EQ(look->layersRegen, 2);
  ASSERT_TRUE(look->spriteRenderer);
  // The sprite index is one less than the sand layers left: two layers show sprite 1, and one
  // shows sprite 0 after the hit below.
  EXPECT_EQ(look->spriteRenderer->sprite, look->sandSprites[1]);
  look->HitBlocker();
  EXPECT_EQ(look->spriteRenderer->sprite, look->sandSprites[0]);
  // With one sand layer still there, regeneration brings the count from 1 back to 2, so two more
  // hits are needed to clear it.
  look->RegenBlocker();
  EXPECT_EQ(look->layersRegen, 2);
  look->HitBlocker();
  look->HitBlocker();
  EXPECT_EQ(look->layersRegen, 0);
  EXPECT_FALSE(look->spriteRenderer->IsEnabled());
  look->RegenBlocker();
  EXPECT_EQ(look->layersRegen, 0) << "swept to the flagstone, it stays swept";
  EXPECT_TRUE(look->nonRegenSpriteRenderers[0]->IsEnabled());
  // With the sand gone, the next hit takes the flagstone's own layer, from 1 to 0.
  look->HitBlocker();
  EXPECT_EQ(look->layersNonRegen, 0);
}

}  // namespace
