#include "engine/physics/Collider.h"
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

}  // namespace
}  // namespace quillmoor
