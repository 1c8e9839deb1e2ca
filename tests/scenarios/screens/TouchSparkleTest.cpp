#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/window/Screen.h"
#include "game/Game.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

// The sparkle goes where the finger is, by the scale that the touches' canvas had when the game
// started: a screen that changes size later does not change it.
TEST_F(ScenarioTest, ASparkleFollowsTheFingerByTheScaleTheCanvasFirstHad) {
  Boot();
  const Ref<SceneObject> touches = SceneObject::Find("Touches");
  ASSERT_TRUE(touches);
  const float firstScale = touches->GetComponent<Canvas>()->ScaleFactor();
  Screen::SetSize(1024, 768);
  Game().Step(2);
  ASSERT_NE(touches->GetComponent<Canvas>()->ScaleFactor(), firstScale);

  Game().Tap({400, 300});
  Ref<SceneObject> sparkle;
  for (const auto& child : touches->transform->Children()) {
    if (child->sceneObject->ActiveSelf()) sparkle = child->sceneObject;
  }
  ASSERT_TRUE(sparkle);
  const Vec2 at = RectOf(sparkle)->AnchoredPosition();
  EXPECT_NEAR(at.x, 400 / firstScale, 0.01f);
  EXPECT_NEAR(at.y, 300 / firstScale, 0.01f);
}

}  // namespace
}  // namespace quillmoor
