#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/holograms/Holograms.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class HologramsTest : public EngineTest {
 protected:
  Ref<Collider> Box(Vec3 at) {
    const auto box = SceneObject::Create("Touching")->AddComponent<BoxCollider>();
    box->transform->SetPosition(at);
    return box;
  }
};

// A pool of three grows for a fourth touch and keeps that hologram when it ends, as its index is
// the pool's size; a fifth is let go of when its touch ends.
TEST_F(HologramsTest, ThePoolGrowsForMoreTouchesAndShrinksBackBeyondItsSize) {
  const auto volume = SceneObject::Create("Projector");
  volume->AddComponent<BoxCollider>()->size = {10, 10, 10};
  const auto projector = volume->AddComponent<HologramCollisionPoints>();
  ASSERT_EQ(projector->holoArray.size(), 3u);
  EXPECT_EQ(projector->holoArray[0]->Name(), "Holo Projector - 0");

  std::vector<Ref<Collider>> touching;
  for (int i = 0; i < 5; ++i) {
    touching.push_back(Box({float(i), 0, 0}));
    projector->OnTriggerStay(touching.back());
  }
  ASSERT_EQ(projector->holoArray.size(), 5u);
  EXPECT_EQ(projector->holoHashCode[3], int(touching[3]->sceneObject.InstanceId()));
  const auto fan = projector->holoArray[0]->GetComponent<MeshRenderer>()->mesh;
  EXPECT_EQ(fan->vertices.size(), 17u);
  EXPECT_EQ(fan->vertices[0], (Vec3{0, 0, 0}));
  EXPECT_EQ(fan->vertices[1], (Vec3{-0.5f, 0.5f, -0.5f}));

  projector->OnTriggerExit(touching[3]);
  EXPECT_EQ(projector->holoArray.size(), 5u);
  EXPECT_EQ(projector->holoHashCode[3], -1);
  projector->OnTriggerExit(touching[4]);
  EXPECT_EQ(projector->holoArray.size(), 4u);
}

// Another volume, such as a meadow's, only marks out a space: the light falls on solid things.
TEST_F(HologramsTest, AnotherVolumeGetsNoLight) {
  const auto volume = SceneObject::Create("Projector");
  volume->AddComponent<BoxCollider>()->size = {10, 10, 10};
  const auto projector = volume->AddComponent<HologramCollisionPoints>();
  const auto meadow = Box({0, 0, 0});
  meadow->isTrigger = true;
  projector->OnTriggerStay(meadow);
  EXPECT_EQ(projector->holoHashCode, (std::vector<int>{-1, -1, -1}));
  const auto boat = Box({1, 0, 0});
  projector->OnTriggerStay(boat);
  EXPECT_EQ(projector->holoHashCode[0], int(boat->sceneObject.InstanceId()));
}

// A hologram keeps the colour its material had when it woke, and is dark until it is switched on.
TEST_F(HologramsTest, AHologramSwitchesBetweenItsColourAndNone) {
  const auto renderer = Make<MeshRenderer>();
  renderer->sharedMaterial = MakeShared<Material>();
  renderer->sharedMaterial->SetColor("_Color", {0.2f, 0.5f, 0.4f, 1});
  const auto style = renderer->sceneObject->AddComponent<HologramStyle>();
  EXPECT_FALSE(style->IsEnabled());
  EXPECT_EQ(style->color, (Color{0.2f, 0.5f, 0.4f, 1}));
  style->DisableHolo();
  EXPECT_EQ(style->material->GetColor("_Color"), (Color{0, 0, 0, 0}));
  style->EnableHolo();
  EXPECT_EQ(style->material->GetColor("_Color"), (Color{0.2f, 0.5f, 0.4f, 1}));
  EXPECT_EQ(renderer->sharedMaterial->GetColor("_Color"), (Color{0.2f, 0.5f, 0.4f, 1}))
      << "the renderer's own copy changes, not the shared material";
}

class MaterializingTest : public HologramsTest {
 protected:
  void SetUp() override {
    camera = SceneObject::Create("Camera")->transform;
    const auto outline = SceneObject::Create("Outline");
    outline->SetActive(false);  // it wakes once its parts are set
    effect = outline->AddComponent<HoloMaterializationEffect>();
    for (auto [field, name] : {std::pair{&HoloMaterializationEffect::materializedItem, "Item"},
                               {&HoloMaterializationEffect::holoItem, "Holo"},
                               {&HoloMaterializationEffect::holoOuterItem, "Glow"}}) {
      const auto part = SceneObject::Create(name, effect->transform);
      part->AddComponent<SpriteRenderer>();
      (*effect).*field = part;
    }
    effect->mapCamera = camera;
    effect->threshold = 20;
  }
  float Float(const Ref<SceneObject>& part, const char* property) {
    return part->GetComponent<SpriteRenderer>()->OwnMaterial()->GetFloat(property);
  }
  /// Wakes the effect with the camera that far from the item, and lets a frame pass.
  void StandAt(float distance) {
    camera->SetPosition({0, 0, distance});
    effect->sceneObject->SetActive(true);
    Step();
  }
  Ref<Transform> camera;
  Ref<HoloMaterializationEffect> effect;
};

// Within the threshold the item is all there and the hologram still; one unit beyond it the item is
// gone, the hologram whole and trembling a little, and the glow at its brightest.
TEST_F(MaterializingTest, TheItemComesInOverTheLastUnitOfTheCamerasApproach) {
  struct Case {
    float distance, alpha, cutoff, outer, amplitude;
  };
  for (const Case& c :
       {Case{20, 1, 1.1f, 0, 0}, Case{10, 1, 1.1f, 0, 0}, Case{20.5f, 0.5f, 0.55f, 0.21f, 0},
        Case{21, 0, 0, 0.42f, 0.004f}, Case{40, 0, 0, 0.42f, 0.004f}}) {
    StandAt(c.distance);
    EXPECT_NEAR(Float(effect->materializedItem, "_Alpha"), c.alpha, 1e-4f) << c.distance;
    EXPECT_NEAR(Float(effect->holoItem, "_Cutoff"), c.cutoff, 1e-4f) << c.distance;
    EXPECT_NEAR(Float(effect->holoOuterItem, "_MMultiplier"), c.outer, 1e-4f) << c.distance;
    EXPECT_NEAR(Float(effect->holoItem, "_Amplitude"), c.amplitude, 1e-6f) << c.distance;
  }
  EXPECT_TRUE(effect->ThresholdReached());
  StandAt(19);
  EXPECT_FALSE(effect->ThresholdReached());
}

// Now and then, two to ten seconds apart, the hologram's tremble swells to 0.1 within a fifteenth
// of a second and falls back.
TEST_F(MaterializingTest, TheHologramFlickersNowAndThen) {
  effect->hasInterferences = true;
  StandAt(30);
  float most = 0;
  int swells = 0;
  bool swelling = false;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    Step();
    const float amplitude = Float(effect->holoItem, "_Amplitude");
    most = std::max(most, amplitude);
    if (amplitude > 0.01f && !swelling) ++swells;
    swelling = amplitude > 0.01f;
    ASSERT_LE(amplitude, 0.1f + 1e-5f);
  }
  EXPECT_GE(most, 0.09f);
  EXPECT_GE(swells, 2);
  EXPECT_LE(swells, 13);
  Destroy(effect->sceneObject);
  Step(2);
}

}  // namespace
}  // namespace quillmoor
