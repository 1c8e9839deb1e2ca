/*
 * Checks paths and nearest points on a floor with one table cut out of it.
 */
#include "engine/navigation/WalkableArea.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WalkableArea, LeadsAroundObstaclesAndSnapsOnlyNearbyPoints) {
  const Bounds floor[] = {{kZero, {10, 0, 10}}};
  const Bounds table[] = {{kZero, {2, 1, 4}}};
  const WalkableArea area(floor, table, 0.3f);

  const std::vector<Vec3> path = area.FindPath({-4, 0, 0}, {4, 0, 0});
  ASSERT_GE(path.size(), 4u);
  // The table reaches z = 2 either way, so the first turn lies beyond that.
  EXPECT_GT(std::abs(path[1].z), 2);
  EXPECT_LT(Distance(path.back(), {4, 0, 0}), 0.1f);

  // Half the table's width plus the 0.3 margin is 1.3.
  EXPECT_GT(std::abs(area.Nearest({0.5f, 0, 0}, 3).value().x), 1.2f);
  // The floor ends at x = 5, which is 4 away and out of reach.
  EXPECT_FALSE(area.Nearest({9, 0, 0}, 3));
}

}  // namespace
}  // namespace engine
