/*
 * Checks the motion of a wall that closes in by steps, a lamp that runs through a gradient, and
 * the projection of a screen point onto a plane of constant z. Each test builds its component on a
 * new scene object and then either calls it directly or steps the engine at 60 frames a second, so
 * the expected values follow from frame counts.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/legacy/compactor/AsteroidWorm.h"
#include "game/match3/legacy/compactor/CompactorProps.h"
#include "game/match3/legacy/compactor/WallController.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using PressPropsTest = EngineTest;

TEST_F(PressPropsTest, AWallLaidOutForNineRowsInFourStepsStopsAtItsEnd) {
  const auto wall = SceneObject::Create("Wall")->AddComponent<WallController>();
  wall->ConfigWall(3, 9, 4);
  EXPECT_FLOAT_EQ(wall->wallCurrentPosition, 0.25f);
  // The way left from 0.25 to 1 is split over the four steps: 0.75 / 4 = 0.1875.
  EXPECT_FLOAT_EQ(wall->myWallConfig.wallIncrement, 0.1875f);
  // The fifth call finds the wall already at 1 and must leave it there.
  for (const float expected : {0.4375f, 0.625f, 0.8125f, 1.0f, 1.0f}) {
    wall->DoBoardAnim();
    EXPECT_NEAR(wall->wallCurrentPosition, expected, 1e-6);
  }
}

TEST_F(PressPropsTest, ALinearStepOfTheWallTakesItsDistanceOverItsSpeedThenTheWallRests) {
  const auto wall = SceneObject::Create("Wall")->AddComponent<WallController>();
  wall->ConfigWall(3, 9, 4);
  Step();
  wall->DoBoardAnim();
  int frames = 0;
  // The wall disables itself on arrival, which ends the loop; the cap of 60 frames keeps a wall
  // that never rests from hanging the test.
  while (wall->IsEnabled() && frames < 60) {
    Step();
    ++frames;
  }
  // 0.1875 at 5 a second is 0.0375 s: three frames of a 60 Hz step.
  EXPECT_EQ(frames, 3);
  // One step from the start: 0.25 + 0.1875.
  EXPECT_FLOAT_EQ(wall->currentValue, 0.4375f);
}

TEST_F(PressPropsTest, TheLampRunsAlongItsGradientAndStartsOverAtItsEnd) {
  const auto object = SceneObject::Create("Lamp");
  const auto sprite = object->AddComponent<SpriteRenderer>();
  const auto lamp = object->AddComponent<Q7T7LightController>();
  lamp->q7Renderer = sprite;
  lamp->colorGradient = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  lamp->gradientChangeSpeed = 2;
  Step(15);  // A quarter of a second: half way along.
  EXPECT_NEAR(lamp->gradientTime, 0.5f, 0.02f);
  EXPECT_NEAR(sprite->color.r, 0.5f, 0.05f);
  EXPECT_NEAR(sprite->color.b, 0.5f, 0.05f);
  // At speed 2 the gradient lasts 30 frames. This makes 31 in all, so the time has passed 1 and
  // begun again near 0.
  Step(16);
  EXPECT_LT(lamp->gradientTime, 0.1f);
}

TEST_F(PressPropsTest, AScreenPointMeetsThePlaneAtTheDepthGivenOrStaysAtTheCameraWhenParallel) {
  const auto object = SceneObject::Create("Camera");
  const auto camera = object->AddComponent<Camera>();
  camera->orthographic = true;
  // The view is orthographic and looks along z, so the ray through the centre keeps x = 2 and y =
  // 1 at whatever depth it meets the plane.
  object->transform->SetPosition({2, 1, -10});
  const Vec3 centre = camera->WorldToScreenPoint({2, 1, 0});
  const Vec3 hit =
      AsteroidWormAnimationsController::GetWorldPositionOnPlane(*camera, Vec2(centre), 4);
  EXPECT_NEAR(hit.x, 2, 1e-4);
  EXPECT_NEAR(hit.y, 1, 1e-4);
  EXPECT_NEAR(hit.z, 4, 1e-4);
  // Turned a quarter about y, the camera looks along x. Its ray then runs parallel to the plane
  // and never meets it, so the result keeps the z of the ray's origin.
  object->transform->SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)));
  const Vec3 along =
      AsteroidWormAnimationsController::GetWorldPositionOnPlane(*camera, Vec2(centre), 4);
  EXPECT_NEAR(along.z, camera->ScreenPointToRay(Vec2(centre)).origin.z, 1e-4);
}

}  // namespace
}  // namespace quillmoor
