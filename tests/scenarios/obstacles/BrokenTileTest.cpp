/*
 * Checks the two ways a broken tile leaves its cell: a match destroys it and counts it for the
 * goal, while a bomb turns it into a normal tile that survives the same blast. Both tests begin on
 * the level that SetUp starts, and follow the tile through a ref that empties when it goes.
 */
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/obstacles/broken/BrokenTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/NormalTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

constexpr int kRed = 1;

/// content/levels/tests/broken-tiles.level
class BrokenTileTest : public LevelTest {
 protected:
  // The base SetUp runs first, before a level is started on top of it.
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("broken-tiles");
  }
};

TEST_F(BrokenTileTest, AMatchDestroysItWithTheTilesItMatches) {
  const auto broken = TileAt({1, 0}).As<BrokenTile>();
  ASSERT_TRUE(broken);
  int redsDestroyed = 0;
  // Counts every red tile destroyed, including those in later cascades, so the checks ask for at
  // least 3 and for a goal count equal to this one. It captures a local by reference and has to be
  // removed before the test ends.
  Match3TurnDirector::OnAnyTileDestroyed.Add(Manager(), [&](Ref<AbstractTile> tile) {
    if (tile->tileColor == kRed) ++redsDestroyed;
  });
  Swap({1, 2}, {1, 3});
  Level().WaitForStableBoard();
  Game().StepSeconds(2);
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(Manager());
  EXPECT_FALSE(broken);
  EXPECT_FALSE(TileAt({1, 0}).Is<BrokenTile>());
  // It counts for the red goal like the two it was matched with.
  const auto goal = Manager()->BoardRenderer()->GetComponentInChildren<WinCollectTiles>();
  EXPECT_GE(redsDestroyed, 3);
  EXPECT_EQ(goal->GetCollectedCount(), redsDestroyed);
}

TEST_F(BrokenTileTest, ABombHealsItIntoAPlainPieceThatOutlastsTheBlast) {
  const auto broken = TileAt({5, 3}).As<BrokenTile>();
  ASSERT_TRUE(broken);
  Level().DoubleTap({4, 2});
  // Stops on the frame the broken tile goes, or after 120 frames. The healed tile is thus examined
  // while its immunity is still on, before the board settles.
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
