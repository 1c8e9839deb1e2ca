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

// The last apple taken on a quiet board: the tray's stand-ins leave its cells at the end of its
// exit, long after the board has settled, and the board must not count as stable until tiles fill
// them.
TEST_F(AppleTrayTest, TheBoardIsNotStableWhileTheEmptiedTraysCellsWaitForTiles) {
  StartLevel("carrot-bed");
  const auto tray = AppleTray::allCagePanels.at(0);
  for (int hits = tray->HitsRemaining(); hits > 0; --hits) tray->HitCover(/*forceDestroy=*/false);
  ASSERT_TRUE(StepUntil([&] { return !tray; }));
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    if (!Manager()->logic->IsBoardStable()) continue;
    const std::vector<std::string> faults = apps::BoardInspector::FindFaults();
    ASSERT_TRUE(faults.empty()) << "frame " << frame << " after the tray went: " << faults.front();
  }
  EXPECT_TRUE(TileAt({3, 1}).Is<NormalTile>());
}

}  // namespace
