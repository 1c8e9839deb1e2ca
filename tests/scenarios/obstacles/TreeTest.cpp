/*
 * Hits a level's tree directly through its component and reads the outcome off the board. One test
 * follows the tree's leaves to the cells they cover, the other checks that a blown tree leaves the
 * collecting goal where it was. Game time is stepped between the hits and the checks, since the
 * leaves need it to land.
 */
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/obstacles/tree/TreeMechanic.h"
#include "game/match3/obstacles/tree/WinCollectTreeMechanic.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class TreeTest : public LevelTest {
 protected:
  // A cell is listed once per layer named "Leaves", so the size counts layers, and a cell with two
  // of them would appear twice.
  static std::vector<BoardCoord> LeafCells() {
    std::vector<BoardCoord> cells;
    for (const auto& piece : Manager()->BoardRenderer()->pieces) {
      const auto layered = piece.As<DynamicLayeredBoardPiece>();
      if (!layered) continue;
      for (const auto& layer : layered->Layers.Layers) {
        if (layer.Name == "Leaves") cells.push_back(layered->BoardPosition);
      }
    }
    return cells;
  }
};

TEST_F(TreeTest, ATreeBlowsOnceBetweenStableBoardsAndItsLeavesLandWhereItPrefers) {
  StartLevel("trees");
  const auto tree = FindComponent<TreeMechanic>();
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->HitsRemaining(), TreeMechanic::HITS_TO_SPAWN);
  // The tree is triggered by the second hit itself, before any game time passes.
  tree->HitCover(false);
  tree->HitCover(false);
  EXPECT_TRUE(tree->Triggered());
  Game().StepSeconds(4);
  const auto leaves = LeafCells();
  ASSERT_EQ(leaves.size(), 3u);
  for (const auto& cell : leaves) EXPECT_EQ(cell.row, 5);
  // Until the next stable board, further hits are absorbed.
  tree->HitCover(false);
  Game().StepSeconds(4);
  EXPECT_EQ(LeafCells().size(), 3u);
  EXPECT_TRUE(tree);
}

TEST_F(TreeTest, AGoalOfTreesCountsThisBoardsTreesAndTheLaterBoards) {
  StartLevel("tree-goal");
  const auto goal = FindComponent<WinCollectTreeMechanic>();
  ASSERT_TRUE(goal);
  // Both numbers start at 2, so any tree wrongly counted would show below.
  EXPECT_EQ(goal->GetTotalObjectiveCount(), 2);
  EXPECT_EQ(goal->GetObjectivesLeft(), 2);
  // A blowing tree is not collected, so the goal is not met.
  FindComponent<TreeMechanic>()->HitCover(false);
  Game().StepSeconds(4);
  EXPECT_FALSE(goal->isConditionAchieved);
  EXPECT_EQ(goal->GetCollectedCount(), 0);
}

}  // namespace
