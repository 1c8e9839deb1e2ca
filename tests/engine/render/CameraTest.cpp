/*
 * Checks a camera's conversions between world and screen against known pixels, against each other
 * and against its own matrices.
 */
#include "engine/render/Camera.h"

#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftOfItsViewport) {
  const Ref<Camera> camera = Make<Camera>();
  camera->transform->SetPosition({1, 2, -10});
  camera->rect = {0.5f, 0, 0.5f, 1};
  // The right half of the screen runs from x = 640 to 1280, so its middle is 960; the third number
  // is the depth, from z = -10 to 0.
  EXPECT_EQ(camera->WorldToScreenPoint({1, 2, 0}), Vec3(960, 360, 10));
  // Five units down reach the lower edge, so one unit is 360 / 5 = 72 pixels.
  EXPECT_LT(Distance(camera->WorldToScreenPoint({2, -3, 0}), Vec3(960 + 72, 0, 10)), 1e-3);
}

TEST_F(CameraTest, ConversionsAndRaysAgreeWithWhatIsDrawn) {
  const Ref<Camera> camera = Make<Camera>();
  camera->transform->SetPosition({3, 8, -9});
  camera->transform->SetEulerAngles({35, -20, 5});
  const Vec3 point(1, 0.5f, 2);
  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-4);

    const Vec4 clip = camera->Projection() * camera->WorldToView() * Vec4(point, 1);
    // Divides by w and takes -1..1 to 0..1, then to pixels, as the drawing does.
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(screen)), 1e-2);

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3);
  }
}

}  // namespace
}  // namespace engine
