/*
 * Plays the "regrowth" level to check obstacles that recover when left alone: brambles that
 * spread, thistles that regain heads and crates that regain layers. Swaps made away from them
 * advance the move counts, and the tests then compare tile counts or layers. The last test calls
 * the renderer directly to follow its pictures.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/obstacles/blockers/BlockerGrowerRenderer.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class RegrowthTest : public LevelTest {
 protected:
  // Looks the type up by name and counts the tiles of that type on the board, so a spread shows as
  // a higher number.
  static int CountOf(std::string_view kind) {
    TileList tiles;
    Manager()->BoardRenderer()->gameBoard()->GetAllTilesOfTypeInBoard(
        TileTypeAsset::Current()->GetTileByName(kind), tiles);
    return static_cast<int>(tiles.size());
  }
  void ThreeMovesAwayFromThem() {
    Swap({5, 2}, {4, 2});
    Swap({5, 5}, {4, 5});
    Swap({5, 8}, {4, 8});
  }
};

TEST_F(RegrowthTest, ABrambleSpreadsAfterThreeMovesThatCutNone) {
  StartLevel("regrowth");
  ASSERT_EQ(CountOf("BlockerGrower"), 1);
  Swap({5, 2}, {4, 2});
  Swap({5, 5}, {4, 5});
  // Two moves are not enough; the third brings the second bramble.
  EXPECT_EQ(CountOf("BlockerGrower"), 1);
  Swap({5, 8}, {4, 8});
  EXPECT_EQ(CountOf("BlockerGrower"), 2);
}

TEST_F(RegrowthTest, AThistleGrowsBackOnceTheGroupHasCountedItsMoves) {
  StartLevel("regrowth");
  const auto thistle = TileAt({0, 0}).As<BlockerTile>();
  const auto other = TileAt({1, 0}).As<BlockerTile>();
  Swap({5, 2}, {4, 2});
  EXPECT_EQ(thistle->NumLayers, 1);
  // The second move completes the count: the thistle goes from 1 layer to 2.
  Swap({5, 5}, {4, 5});
  // The thistle beside a blocker of two layers is the first to grow.
  EXPECT_EQ(thistle->NumLayers, 2);
  EXPECT_EQ(other->NumLayers, 2);
}

TEST_F(RegrowthTest, ACrateIslandRegrowsThreeMovesAfterItsLastHit) {
  StartLevel("regrowth");
  const auto regrower =
      Manager()->BoardRenderer()->GetComponentInChildren<BlockersRegeneratorController>();
  ASSERT_TRUE(regrower);
  const auto upper = TileAt({2, 9}).As<BlockerTile>();
  const auto lower = TileAt({3, 9}).As<BlockerTile>();
  std::vector<Ref<BlockerTile>> warned;
  BlockersRegeneratorController::OnBlockerIsOneTurnToRegen.Add(Manager(),
                                                               [&](Ref<BlockerTile> tile) {
                                                                 // Other blockers may raise the same event, so just
                                                                 // the two crates of this island are recorded.
                                                                 if (tile == upper || tile == lower)
                                                                   warned.push_back(tile);
                                                               });
  ThreeMovesAwayFromThem();
  // The callback captures locals of this test by reference, so it is removed before they go out of
  // scope.
  BlockersRegeneratorController::OnBlockerIsOneTurnToRegen.RemoveAll(Manager());
  ASSERT_EQ(warned.size(), 1u);
  // The sum lets either crate be the one that regrew, for example 2 and 1 layers.
  EXPECT_EQ(upper->NumLayers + lower->NumLayers, 3);
}

TEST_F(RegrowthTest, AThistleShowsAWholePictureForEachNumberOfHeads) {
  StartLevel("regrowth");
  const auto thistle = TileAt({1, 0}).As<BlockerTile>();
  ASSERT_TRUE(thistle && thistle->NumLayers == 2);
  const auto look =
      thistle->tileGraphicController->GetRendererComponent().As<BlockerGrowerRenderer>();
  ASSERT_TRUE(look);
  const auto shown = [&] { return look->spriteRenderer->sprite; };
  // Pictures are indexed from zero, so two heads show entry 1 and one head shows entry 0.
  EXPECT_EQ(shown(), look->texLayerGraphics.at(1));
  look->HitBlocker();
  EXPECT_EQ(shown(), look->texLayerGraphics.at(0));
  look->HitBlocker();  // The last look stays until the thistle has gone.
  EXPECT_EQ(shown(), look->texLayerGraphics.at(0));
  look->RegenBlocker();
  look->RegenBlocker();
  // Two hits and two regrowths cancel out: from 2 heads down to 0 and back to 2, which is entry 1
  // again, although the picture stayed at entry 0 on the second hit.
  EXPECT_EQ(shown(), look->texLayerGraphics.at(1));
}

}  // namespace
