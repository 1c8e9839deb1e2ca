#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "scenarios/map/MapTest.h"

using namespace quillmoor;
using engine::Ref;
using engine::Vec3;
using engine::Vec4;

// The sky and its clouds read their pictures in the sprite's own coordinates, which their
// "_Frame" (the sprite they draw) leads back to; the clouds lie across the band of sky over the
// far meadows, above every pin that is shown, and drift.
TEST_F(MapTest, TheCloudsDriftInTheSkyAboveThePins) {
  ReachTheBay();
  const Ref<MapController> map = FlyIntoTheMap();
  const auto camera = map->cameraMap;
  const auto sky = camera->transform->Find("Sky")->GetComponent<engine::MeshRenderer>();
  const auto clouds = camera->transform->Find("Sky/Clouds")->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(sky && clouds);
  const auto frameOf = [](const engine::Sprite& sprite) {
    return Vec4(sprite.uv.width, sprite.uv.height, sprite.uv.x, sprite.uv.y);
  };
  EXPECT_EQ(sky->sharedMaterial->GetVector("_Frame_ST"), frameOf(*sky->sprite));
  EXPECT_EQ(clouds->sharedMaterial->GetVector("_Frame_ST"), frameOf(*clouds->sprite));

  // The clouded band of the clouds' picture: from side to side of the screen, its lower edge
  // near the screen's top.
  const engine::Bounds band = clouds->LocalBounds();
  float lowest = 2, highest = -1;
  for (const float x : {band.Min().x, band.Max().x}) {
    for (const float y : {band.Min().y, band.Max().y}) {
      const Vec3 corner =
          camera->WorldToViewportPoint(clouds->transform->TransformPoint({x, y, 0}));
      lowest = std::min(lowest, corner.y);
      highest = std::max(highest, corner.y);
      EXPECT_TRUE(x < 0 ? corner.x < 0 : corner.x > 1) << "a side of the sky is left bare";
    }
  }
  EXPECT_GT(lowest, 0.85f);
  EXPECT_LT(lowest, 0.97f);
  EXPECT_GT(highest, 0.98f);
  for (int level = 1; level <= map->pathDrawer->LevelCount(); ++level) {
    const float scale = Pin(level)->transform->LocalScale().x;
    if (scale < 0.01f) continue;
    const Vec3 top = Pin(level)->transform->Position() + Vec3{0, 1.6f * scale, 0};
    EXPECT_LT(camera->WorldToViewportPoint(top).y, lowest) << level;
  }

  const engine::Vec2 offset = clouds->sharedMaterial->GetTextureOffset("_Clouds");
  Game().StepSeconds(2);
  EXPECT_NE(clouds->sharedMaterial->GetTextureOffset("_Clouds"), offset);
}
