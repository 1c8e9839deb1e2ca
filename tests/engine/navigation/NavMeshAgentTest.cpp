/*
 * Sends an agent across a room with a table in its way and steps until its path is done, checking
 * its clearance, where it stops and that it stands still.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using NavMeshAgentTest = EngineTest;

TEST_F(NavMeshAgentTest, WalksAroundFurnitureAndComesToRest) {
  AddContent(R"({"template": "Room", "position": [10, 0, 0], "children": {
    "Floor": {"components": {"NavMeshSurface": {"floors": [[-5, -5, 10, 10]]}}},
    "Table": {"components": {"NavMeshObstacle": {"size": [2, 1, 2]}}},
    "Otter": {"position": [-4, 0, 0], "components": {"NavMeshAgent": {}}}}})");
  const auto agent = Spawn("Room")->GetComponentInChildren<NavMeshAgent>();
  // The room stands at x = 10, so this is local x = 4, straight across the table from the agent at
  // -4.
  ASSERT_TRUE(agent->SetDestination({14, 0, 0}));

  float nearestToTable = kInfinity;
  EXPECT_TRUE(StepUntil([&] {
    nearestToTable = std::min(nearestToTable, Length(agent->transform->LocalPosition()));
    return !agent->HasPath();
  }));
  // The table reaches 1 from its centre at the room's origin; the agent must keep further off.
  EXPECT_GT(nearestToTable, 1.2f);
  EXPECT_LT(Distance(agent->transform->Position(), {14, 0, 0}), 0.1f);
  EXPECT_EQ(agent->Velocity(), kZero);
}

}  // namespace
}  // namespace engine
