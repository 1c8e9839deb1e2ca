#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using GoalErrorsTest = EngineTest;

// What the editing tools are told of a collect goal's entries: a missing target wins over a
// target already reached, whichever entry comes first.
TEST_F(GoalErrorsTest, ACollectGoalNamesAMissingTargetBeforeOneAlreadyReached) {
  const auto goal = Make<WinCollectTiles>();
  const auto entry = [](int required, int collected) {
    return MakeShared<DestroyTilesPair>(1, false, false, 0, required, collected);
  };
  goal->destroyTiles = {entry(5, 2)};
  EXPECT_FALSE(goal->CheckErrors());
  EXPECT_EQ(goal->messageError(), "");

  goal->destroyTiles = {entry(5, 5), entry(3, 1)};
  EXPECT_TRUE(goal->CheckErrors());
  EXPECT_EQ(goal->messageError(), "Destroy Tiles: Current can't be more than Target");

  goal->destroyTiles = {entry(5, 5), entry(0, 0)};
  EXPECT_TRUE(goal->CheckErrors());
  EXPECT_EQ(goal->messageError(), "Destroy Tiles: Target could not be 0");

  goal->destroyTiles = {entry(3, 1)};
  EXPECT_FALSE(goal->CheckErrors());
  EXPECT_EQ(goal->messageError(), "");
}

}  // namespace
}  // namespace quillmoor
