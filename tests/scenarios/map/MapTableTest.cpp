#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/Screen.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/map/camera/LegacyDragBehaviours.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;

namespace {

Ref<Transform> Part(std::string_view name) { return SceneObject::Find(name)->transform; }

std::string DigitOf(std::string_view name) {
  const Ref<SceneObject> digit = SceneObject::Find(name);
  if (!digit || !digit->ActiveSelf()) return ".";
  const auto renderer = digit->GetComponent<SpriteRenderer>();
  return renderer->sprite ? renderer->sprite->name.substr(renderer->sprite->name.size() - 1) : "?";
}

}  // namespace

// On the old map table one drag does three things, each by its own measure: the view slides along
// the desk, the chart turns and the lens is pushed along. Past its bounds each resists, and lets
// go back inside them. The card beside the chart keeps its tally of levels inked.
TEST_F(MapTest, OnTheOldMapTableADragSlidesTheViewTurnsTheChartAndPushesTheLens) {
  ReachTheWorld();
  LoadingScreen::PushLoadingScreen()->LoadScene("MapTable", true);
  Player().WaitForScene("MapTable");
  Game().StepSeconds(2);
  EXPECT_EQ(DigitOf("Done") + DigitOf("DoneB") + DigitOf("Of") + DigitOf("OfB"), "3.10");

  const auto view = SceneObject::Find("TableCamera")->GetComponent<MoveCameraBehaviour>();
  const auto chart = SceneObject::Find("Chart")->GetComponent<TurnMapBehaviour>();
  const auto lens = SceneObject::Find("Lens")->GetComponent<MoveCameraBehaviour_old>();
  ASSERT_TRUE(view && chart && lens);
  const float viewAt = Part("TableCamera")->Position().z, lensAt = Part("Lens")->Position().z;
  EXPECT_FLOAT_EQ(view->T_MinDistance, viewAt - 1);
  EXPECT_FLOAT_EQ(view->T_maxDistance, viewAt + 8);

  // A fifth of the screen's height in twelve steps: the first only marks where the finger is.
  const float height = float(Screen::Height()), travel = 0.2f * 11 / 12;
  const Vec2 from{Screen::Width() / 2.f, height * 0.7f};
  Game().Swipe(from, from - Vec2{0, height * 0.2f});
  Game().StepSeconds(0.5);
  EXPECT_NEAR(Part("TableCamera")->Position().z - viewAt, 12 * travel, 0.02f);
  EXPECT_NEAR(view->T_CurrentDistance - viewAt, 12 * travel, 0.02f);
  EXPECT_NEAR(chart->totalY, 40 * travel, 0.05f);
  const Vec3 across = Part("Chart")->Right();  // The chart lies flat: it turns about the vertical.
  EXPECT_NEAR(std::abs(std::atan2(across.z, across.x)) * 180 / 3.14159265f, 40 * travel, 0.05f);
  EXPECT_NEAR(Part("Lens")->Position().z - lensAt, 3 * travel, 0.01f);

  // Far beyond every bound, and released: each comes to rest within or at its bound.
  for (int swipe = 0; swipe < 4; ++swipe) Game().Swipe(from, from - Vec2{0, height * 0.6f});
  EXPECT_LT(view->T_CurrentDistance, view->T_maxDistance + 2);
  Game().StepSeconds(3);
  EXPECT_LE(view->T_CurrentDistance, view->T_maxDistance + 1e-3f);
  EXPECT_GT(view->T_CurrentDistance, view->T_maxDistance - 1);
  EXPECT_LE(chart->totalY, chart->maxY + 1e-3f);
  EXPECT_GT(chart->totalY, chart->maxY - 3);
  EXPECT_LE(lens->totalY, lens->maxY + 1e-3f);
  EXPECT_GT(lens->totalY, lens->maxY - 1);
}
