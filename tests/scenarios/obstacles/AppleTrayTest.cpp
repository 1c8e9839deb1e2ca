#include "game/match3/obstacles/tray/AppleTray.h"

#include "game/match3/obstacles/tray/WinCollectApples.h"
#include "game/match3/tiles/NormalTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

using AppleTrayTest = LevelTest;

TEST_F(AppleTrayTest, LosesAnAppleToEachTileBesideItAndFreesItsCells) {
  StartLevel("carrot-bed");
  const auto tray = AppleTray::allCagePanels.at(0);
  const auto goal = FindComponent<WinCollectApples>();
  Level().Swap({0, 3}, {1, 3});
  ASSERT_TRUE(StepUntil([&] { return tray->HitsRemaining() < 3; }));
  EXPECT_EQ(tray->HitsRemaining(), 1);
  EXPECT_EQ(goal->GetCollectedCount(), 0) << "an apple counts when it lands";

  tray->HitCover(/*forceDestroy=*/false);
  ASSERT_TRUE(StepUntil([&] { return !tray && goal->Check(); }));
  EXPECT_TRUE(StepUntil([] { return TileAt({3, 1}).Is<NormalTile>(); }));
}

}  // namespace
