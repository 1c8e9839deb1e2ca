/*
 * Spawns a camera rig and two virtual cameras from JSON content, then steps frames to check that
 * the rig cuts to its first shot and later blends to one that has come to outrank it.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/CameraPath.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraBrainTest = EngineTest;

TEST_F(CameraBrainTest, CutsToTheFirstShotAndBlendsToAHigherOne) {
  AddContent(
      R"([{"template": "Rig", "components": {"Camera": {}, "CameraBrain": {"blendSeconds": 1}}},
    {"template": "Shots", "children": {
      "Hub": {"position": [2, 0], "components": {"VirtualCamera": {"priority": 11, "fieldOfView": 30}}},
      "Track": {"components": {"CameraPath": {"waypoints": [[0, 0], [6, 0], [20, 0]]}}},
      "Spoke": {"components": {"CameraCart": {"path": "Track", "position": 1},
                               "VirtualCamera": {"fieldOfView": 50}}}}}])");
  const auto brain = Spawn("Rig")->GetComponent<CameraBrain>();
  const auto spoke = Spawn("Shots")->transform->Find("Spoke")->GetComponent<VirtualCamera>();
  Step();
  EXPECT_EQ(brain->transform->Position().x, 2);

  // Hub drops from 11 to 10 and Spoke rises by one, which is enough to make Spoke the higher shot.
  --brain->ActiveVirtualCamera()->priority;
  ++spoke->priority;
  // Half of the one-second blend: x lies midway from 2 to 6, the field of view midway from 30 to
  // 50.
  Step(30);
  EXPECT_NEAR(brain->transform->Position().x, 4, 0.01f);
  EXPECT_NEAR(brain->GetComponent<Camera>()->fieldOfView, 40, 0.1f);
  Step(31);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->transform->Position().x, 6);
}

}  // namespace
}  // namespace engine
