/*
 * Checks the two ends of a broken tile: a match destroys it, while a bomb turns it into a normal
 * piece.
 */
#include "game/match3/obstacles/broken/BrokenTile.h"
#include "game/match3/tiles/NormalTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/broken-tiles.level
class BrokenTileTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("broken-tiles");
    Level().WaitForStableBoard();
  }
};

TEST_F(BrokenTileTest, AMatchDestroysItWithTheTilesItMatches) {
  const auto broken = TileAt({1, 0}).As<BrokenTile>();
  ASSERT_TRUE(broken);
  Swap({1, 2}, {1, 3});
  EXPECT_FALSE(broken);
  EXPECT_FALSE(TileAt({1, 0}).Is<BrokenTile>());
}

TEST_F(BrokenTileTest, ABombHealsItIntoAPlainPieceThatOutlastsTheBlast) {
  const auto broken = TileAt({5, 3}).As<BrokenTile>();
  ASSERT_TRUE(broken);
  Level().DoubleTap({4, 2});
  // Stops at the first frame without the broken tile, at most 120 frames on, so that the immunity
  // of the new piece is read before the board settles.
  for (int frame = 0; frame < 120 && broken; ++frame) Step(1);
  ASSERT_FALSE(broken);
  const auto healed = TileAt({5, 3}).As<NormalTile>();
  ASSERT_TRUE(healed);
  EXPECT_EQ(healed->tileType, 0);
  EXPECT_EQ(healed->tileColor, 1);
  EXPECT_TRUE(healed->IsInmune);
  Level().WaitForStableBoard();
  EXPECT_TRUE(healed);
}

}  // namespace
