/*
 * Covers the components that move, frame and feed cameras, and those that choose materials. The
 * shake tests compare the camera with its resting position, both exactly at the end and in whole
 * pixels along the way. The others change the screen, the set of cameras or the device level, and
 * then read the values that the component has written to the camera, texture or renderer.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"
#include "game/presentation/cameras/CameraShake.h"
#include "game/presentation/cameras/HorizontalFOVCamera.h"
#include "game/presentation/cameras/RenderTextureBuilder.h"
#include "game/presentation/materials/BlackWhiteMask.h"
#include "game/presentation/quality/QualityConfig.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class CameraHelpersTest : public EngineTest {
  platform::Sandbox _sandbox;
};

TEST_F(CameraHelpersTest, ShakesStackOrReplaceAndEndExactlyAtRest) {
  const Ref<Transform> camera = SceneObject::Create("Camera")->transform;
  // The rest lies away from the origin, so a shake that ended at zero would not pass for one that
  // ended at rest.
  const Vec3 rest{1, 2, -10};
  camera->SetLocalPosition(rest);
  const auto shake = camera->AddComponent<CameraShake>();

  shake->Shake(3.f);
  // Stacked on the three-second shake, this short one ends first and must not end the other. The
  // camera is therefore still off its rest after 2 s and back on it after 3.1 s.
  shake->Shake(0.3f, 0.1f, Ease::OutSine, 8, false, 0, true);
  StepSeconds(2);
  EXPECT_NE(camera->LocalPosition(), rest);
  StepSeconds(1.1);
  EXPECT_EQ(camera->LocalPosition(), rest);

  shake->Shake(5.f);
  Step(5);
  // Switching the object off and on in the middle of a shake must not make the displaced position
  // the new rest.
  camera->sceneObject->SetActive(false);
  camera->sceneObject->SetActive(true);
  shake->Shake(5.f);
  // This shake of 0.2 s replaces the five-second one before it, and the last call, made with
  // false, adds no movement that outlasts it. After 0.3 s the camera is at rest.
  shake->Shake(0.2f);
  shake->Shake(5.f, false);
  StepSeconds(0.3);
  EXPECT_EQ(camera->LocalPosition(), rest);
}

// So that the pictures that the graphics device keeps of still calls move with it.
TEST_F(CameraHelpersTest, AShakenCameraMovesByWholePixelsOfItsView) {
  Screen::SetSize(1280, 720);
  const auto camera = Make<Camera>();
  camera->orthographicSize = 4.3f;
  const Vec3 rest{0.123f, -2.5f, -10};
  camera->transform->SetLocalPosition(rest);
  const auto shake = camera->sceneObject->AddComponent<CameraShake>();
  shake->Shake(1.f, 0.2f, Ease::OutSine, 24.f, true);
  // The height of one pixel in world units: a view of 2 * 4.3 = 8.6 units over 720 pixels gives
  // about 0.0119. The rest itself does not lie on this grid, so it is the offset from it that must
  // be a whole number of pixels.
  const float pixel = 2 * camera->orthographicSize / 720;
  int moved = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step(1);
    const Vec3 offset = (camera->transform->LocalPosition() - rest) / pixel;
    EXPECT_NEAR(offset.x, std::round(offset.x), 1e-3f) << frame;
    EXPECT_NEAR(offset.y, std::round(offset.y), 1e-3f) << frame;
    // Counts the frames in which the camera was displaced. Without it, a shake that never moved
    // would pass the checks above, since zero is a whole number too.
    moved += offset != Vec3(0);
  }
  EXPECT_GT(moved, 20);
}

TEST_F(CameraHelpersTest, TheLensKeepsItsWidthOnEveryScreen) {
  const auto framing = Make<HorizontalFOVCamera>();
  const auto camera = framing->GetComponent<Camera>();
  // On the 2:1 screen both values shrink. The tangent of half of 42.1 degrees is two thirds of
  // that of half of 60, which is 4:3 divided by 2:1, and the size falls from 5 to five sixths of
  // it, 4.17. The 4:3 and the upright screen keep the full 60 and 5.
  const struct {
    int width, height;
    float fieldOfView, size;
  } cases[] = {{2000, 1000, 42.1f, 4.17f}, {1024, 768, 60, 5}, {768, 1024, 60, 5}};
  for (const auto& [width, height, fieldOfView, size] : cases) {
    Screen::SetSize(width, height);
    // The update runs once in each projection, because the field of view and the orthographic size
    // are both checked after the loop.
    for (const bool orthographic : {false, true}) {
      camera->orthographic = orthographic;
      framing->UpdateCameraFOV();
    }
    EXPECT_NEAR(camera->fieldOfView, fieldOfView, 0.05f) << width;
    EXPECT_NEAR(camera->orthographicSize, size, 0.01f) << width;
  }
}

TEST_F(CameraHelpersTest, ARebuiltTextureReleasesTheOldOne) {
  const auto builder = Make<RenderTextureBuilder>();
  const auto first = Make<Camera>();
  builder->AddCamera(first);
  // A weak pointer shows when the last owner lets go, without keeping the texture alive itself.
  const std::weak_ptr<RenderTexture> old = builder->renderTexture();
  // Adding a camera rebuilds the texture. The first camera has to be moved to the new one, or it
  // would go on holding the old one.
  builder->AddCamera(Make<Camera>());
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(first->targetTexture, builder->renderTexture());
  builder->ResetCameras();
  EXPECT_FALSE(first->targetTexture);
}

TEST_F(CameraHelpersTest, AMaskPlayedTwiceGivesBackTheFirstMaterial) {
  AddContent(
      R"({"template": "Masked", "scale": [3, 1, 1], "children": {"Eye": {"components": {"Camera": {}}}},
    "components": {"SpriteRenderer": {"material": "Additive"},
                   "BlackWhiteMask": {"cameraMask": "Eye", "rendererToApplyMask": "."}}})");
  const auto mask = Spawn("Masked")->GetComponent<BlackWhiteMask>();
  Step();
  // The 255 by 85 texture has the 3:1 shape of the object's scale.
  EXPECT_EQ(mask->cameraMask->targetTexture->Width(), 255);
  EXPECT_EQ(mask->cameraMask->targetTexture->Height(), 85);
  mask->SetEnabled(false);
  EXPECT_EQ(mask->rendererToApplyMask->sharedMaterial->name, "Additive");
}

TEST_F(CameraHelpersTest, TheDeviceLevelChoosesMaterialsAndObjects) {
  AddContent(R"({"template": "Lamp", "components": {"SpriteRenderer": {}, "MaterialScalability": {
      "veryLowMaterials": ["Multiply"], "lowMaterials": ["Unlit"], "highMaterials": ["Additive"]}},
    "children": {"Halo": {"components": {"DisableOnDevices": {"minDeviceLevelAvailable": "Medium"}}}}})");
  // Spawns a new lamp for each level, so the choice is checked on objects created after the level
  // was set.
  const auto expect = [](std::string_view material, bool hasHalo) {
    const Ref<SceneObject> lamp = Spawn("Lamp");
    EXPECT_EQ(lamp->GetComponent<Renderer>()->sharedMaterial->name, material);
    EXPECT_EQ(lamp->transform->Child(0)->sceneObject->ActiveSelf(), hasHalo) << material;
  };
  // No level has been set yet, and the test device counts as low: the "lowMaterials" entry is used
  // and the halo, which needs at least Medium, is off.
  expect("Unlit", false);
  QualityConfig::SetCustomDeviceLevel(QualityConfig::DeviceLevel::VeryLow);
  expect("Multiply", false);
  QualityConfig::SetCustomDeviceLevel(QualityConfig::DeviceLevel::High);
  expect("Additive", true);
}

}  // namespace
}  // namespace quillmoor
