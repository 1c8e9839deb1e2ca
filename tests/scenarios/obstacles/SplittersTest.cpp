/*
 * Plays the "splitters" level, where a destroyed splitter breaks into smaller ones and just the
 * smallest pays towards the goal. BySize takes a snapshot of the board grouped by layers, so it is
 * called again after each settling.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/obstacles/splitters/SplittersTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class SplittersTest : public LevelTest {
 protected:
  /// The splitters on the board, by their layers.
  static std::map<int, std::vector<Ref<SplittersTile>>> BySize() {
    std::map<int, std::vector<Ref<SplittersTile>>> sizes;
    for (const auto& piece : Manager()->BoardRenderer()->pieces) {
      // Slots without a piece, and pieces whose tile is not a splitter, are skipped.
      if (const auto splitter = piece ? piece->Tile().As<SplittersTile>() : nullptr)
        sizes[splitter->NumLayers].push_back(splitter);
    }
    return sizes;
  }
  Ref<WinCollectTiles> Goal() {
    return Manager()->BoardRenderer()->GetComponentInChildren<WinCollectTiles>();
  }
  void Settle() {
    Game().StepSeconds(4);
    Level().WaitForStableBoard();
  }
};

TEST_F(SplittersTest, ALargeSplitterBecomesTwoMiddleOnesAndASmallOnePaysOne) {
  StartLevel("splitters");
  ASSERT_EQ(BySize()[3].size(), 1u);
  ASSERT_EQ(BySize()[2].size(), 1u);
  TileAt({0, 0})->Destroy();
  Settle();
  // Kept non-const because indexing a map adds an empty list for an absent size, which is how
  // sizes[3] can be read.
  auto sizes = BySize();
  EXPECT_TRUE(sizes[3].empty());
  // One middle splitter was there already and the large one adds two, which makes 3.
  ASSERT_EQ(sizes[2].size(), 3u);
  for (const auto& splitter : sizes[2]) EXPECT_NE(splitter->BoardPiece()->BoardPosition.row, 5);
  EXPECT_EQ(Goal()->GetCollectedCount(), 0);

  const auto small = TileAt({5, 6});
  small->Destroy();
  Settle();
  EXPECT_FALSE(small);
  EXPECT_EQ(Goal()->GetCollectedCount(), 1);
}

TEST_F(SplittersTest, ASplitterThatIsSplittingIgnoresFurtherHits) {
  StartLevel("splitters");
  const auto middle = TileAt({0, 6}).As<SplittersTile>();
  middle->Destroy();
  ASSERT_TRUE(middle->isSplitting());
  middle->ForceToggleHit(true);
  Settle();
  // The extra hit must not disturb the split under way, so the number of small ones is that of a
  // single split.
  EXPECT_EQ(BySize()[1].size(), 3u);
}

}  // namespace
