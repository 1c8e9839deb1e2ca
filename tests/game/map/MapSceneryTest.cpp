#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/scenery/MapScenery.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class MapSceneryTest : public EngineTest {
 protected:
  static Shared<Sprite> Picture() { return Sprite::Create(std::make_shared<Texture>(4, 4)); }

  /// A module ten units deep along z, with a trigger as deep, and two places for props: one that
  /// always takes a stone, one that takes a tree or nothing.
  static void AddTheStrip() {
    AddContent(R"([
      {"asset": "TestSlab", "type": "Mesh", "parts": [{"size": [4, 0.2, 10]}]},
      {"template": "TestStone"}, {"template": "TestTree"},
      {"template": "TestModule",
       "components": {"MeshRenderer": {"mesh": "TestSlab"},
                      "BoxCollider": {"isTrigger": true, "size": [4, 4, 10]},
                      "Module": {"slots": ["Near", "Far"]}},
       "children": {"Near": {"position": [1, 0, -2], "components": {"ModuleItem": {"prefabs": ["@TestStone"]}}},
                    "Far": {"position": [-1, 0, 3], "components": {"ModuleItem": {"prefabs": ["@TestTree", null]}}}}}])");
  }
  static Ref<ModuleGenerator> MakeTheStrip() {
    AddTheStrip();
    const Ref<SceneObject> start = SceneObject::Create("Start");
    start->transform->SetPosition({2, 9, 100});
    const Ref<ModuleGenerator> generator = Make<ModuleGenerator>();
    generator->transform->SetPosition({0, 1, 0});
    generator->modulePrefab = Spawn("TestModule");
    generator->modulePrefab->SetActive(false);
    generator->startPoint = start->transform;
    Step();
    return generator;
  }
  /// Something leaving the module, standing at `z`.
  static void Leave(const Ref<Module>& module, float z) {
    const auto walker = SceneObject::Create("Walker")->AddComponent<SphereCollider>();
    walker->transform->SetPosition({2, 1, z});
    module->OnTriggerExit(walker);
    Destroy(walker->sceneObject);
  }
  static float Z(const Ref<Module>& module) { return module->transform->Position().z; }
};

// Right after start the first blend runs from the first slot to the second with the first picture
// in both, so nothing changes to the eye; with one picture the cycle blends to it again after each
// pause, back the other way.
TEST_F(MapSceneryTest, ABlendingBackgroundCyclesThroughItsPicturesBetweenTwoSlots) {
  const auto renderer = Make<SpriteRenderer>();
  const auto blending = renderer->sceneObject->AddComponent<BackgroundBlending>();
  const Shared<Sprite> dusk = Picture(), night = Picture();
  blending->states = {{"Dusk", dusk}, {"Night", night}};
  blending->speed = 2;
  blending->timeBetweenBlends = 1;
  Step();
  const Shared<Material> material = blending->myMaterial;
  ASSERT_TRUE(material);
  EXPECT_EQ(material->GetTexture("_MainTex"), dusk->texture);
  EXPECT_EQ(material->GetTexture("_SecondTex"), dusk->texture);
  EXPECT_TRUE(blending->blending && blending->blendToSecond);

  StepSeconds(0.6);  // speed 2: the blend reaches 0 after half a second and stops there
  EXPECT_FLOAT_EQ(material->GetFloat("_flBlendFactor"), 0);
  EXPECT_FALSE(blending->blending);
  StepSeconds(1);  // the pause: the second picture goes into the first slot, back towards -1
  EXPECT_EQ(blending->currentStateIndex, 1);
  EXPECT_FALSE(blending->blendToSecond);
  EXPECT_EQ(material->GetTexture("_MainTex"), night->texture);
  EXPECT_EQ(material->GetTexture("_SecondTex"), dusk->texture);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(material->GetFloat("_flBlendFactor"), -1);
  StepSeconds(1);  // after the last picture comes the first, into the second slot
  EXPECT_EQ(blending->currentStateIndex, 0);
  EXPECT_TRUE(blending->blendToSecond);
  EXPECT_EQ(material->GetTexture("_SecondTex"), dusk->texture);
}

TEST_F(MapSceneryTest, AOnePictureBackgroundBlendsToItselfAfterEachPause) {
  const auto renderer = Make<SpriteRenderer>();
  const auto blending = renderer->sceneObject->AddComponent<BackgroundBlending>();
  blending->states = {{"Only", Picture()}};
  blending->speed = 1;
  blending->timeBetweenBlends = 2;
  Step();
  StepSeconds(1.1);
  EXPECT_FALSE(blending->blending);
  StepSeconds(2);
  EXPECT_TRUE(blending->blending);
  EXPECT_FALSE(blending->blendToSecond);
  EXPECT_EQ(blending->currentStateIndex, 0);
}

// The offset runs on and comes back by one whenever a component leaves [-1, 1], for both channels.
TEST_F(MapSceneryTest, AScrollingBackgroundWrapsItsOffsetIntoOneTurn) {
  const auto renderer = Make<SpriteRenderer>();
  const auto scroll = renderer->sceneObject->AddComponent<BackgroundDisplacement>();
  scroll->firstTextureChannel = "_Clouds";
  scroll->hasSecondChannel = true;
  scroll->speed = {0.5f, -0.75f};
  Step();
  ASSERT_TRUE(scroll->myMaterial);
  StepSeconds(2.5);
  const Vec2 offset = scroll->currentOffset;
  EXPECT_GT(offset.x, 0);  // 1.25 came back to about 0.25
  EXPECT_LT(offset.x, 0.5f);
  EXPECT_GT(offset.y, -1);  // -1.875 came back to about -0.875
  EXPECT_LT(offset.y, -0.5f);
  EXPECT_EQ(scroll->myMaterial->GetTextureOffset("_Clouds"), offset);
  EXPECT_EQ(scroll->myMaterial->GetTextureOffset("_SecondTex"), offset);
}

// It moves along its own axes, and once it has gone its distance it starts again from the origin.
TEST_F(MapSceneryTest, ADriftingObjectReturnsToItsOriginAfterItsDistance) {
  const auto origin = SceneObject::Create("Origin");
  origin->transform->SetPosition({5, 0, 0});
  const auto boat = Make<BackgroundObjectsMover>();
  boat->transform->SetPosition({5, 0, 0});
  boat->transform->SetEulerAngles({0, 90, 0});
  boat->movingObject = boat->transform;
  boat->originPos = origin->transform;
  boat->direction = {0, 0, 2};  // normalised: one unit a unit of speed
  boat->speed = 1;
  boat->maxDistance = 3;
  StepSeconds(2);
  const Vec3 moved = boat->transform->Position();
  EXPECT_NEAR(moved.x, 7, 0.1f) << "forward along its own axis, which is turned to +x";
  EXPECT_NEAR(moved.z, 0, 1e-3f);
  StepSeconds(1.5);
  EXPECT_LT(boat->transform->Position().x, 6) << "back at the origin once it went 3 units";
  EXPECT_LT(boat->currentDistance, 1);

  boat->limitedDistance = false;
  StepSeconds(5);
  EXPECT_GT(boat->transform->Position().x, 9);
}

// The strip starts with the second module in front of the first; a walker going on finds one
// ahead every time: the first exit changes nothing, and from the second on each exit moves the
// module behind in front, dressed anew.
TEST_F(MapSceneryTest, AWalkerGoingOnAlwaysFindsAModuleAhead) {
  const Ref<ModuleGenerator> generator = MakeTheStrip();
  ASSERT_EQ(generator->modules.size(), 2u);
  const Ref<Module> first = generator->modules[0], second = generator->modules[1];
  EXPECT_EQ(first->transform->Position(), (Vec3{2, 1, 100}));
  EXPECT_FLOAT_EQ(Z(second), 110);
  EXPECT_EQ(first->transform->Parent(), generator->transform);
  EXPECT_TRUE(first->Name().starts_with("Module0 -")) << first->Name();
  EXPECT_TRUE(second->Name().starts_with("Module1 -")) << second->Name();
  ASSERT_TRUE(first->slots[0]->instance) << "a slot of one template is always dressed";
  EXPECT_EQ(first->slots[0]->instance->transform->Position(), (Vec3{3, 1, 98}));

  Leave(first, 106);  // forward out of the first: the second is already in front
  EXPECT_FLOAT_EQ(Z(second), 110);
  const Ref<SceneObject> oldStone = first->slots[0]->instance;
  Leave(second, 116);  // forward out of the second: the first goes ahead of it
  EXPECT_FLOAT_EQ(Z(first), 120);
  EXPECT_NE(first->slots[0]->instance, oldStone) << "dressed anew";
  EXPECT_EQ(first->slots[0]->instance->transform->Position(), (Vec3{3, 1, 118}));
  Leave(first, 126);
  EXPECT_FLOAT_EQ(Z(second), 130);
  Leave(second, 136);
  EXPECT_FLOAT_EQ(Z(first), 140);
}

TEST_F(MapSceneryTest, LeavingTheFirstModuleBackwardsPutsTheSecondBehindIt) {
  const Ref<ModuleGenerator> generator = MakeTheStrip();
  const Ref<Module> first = generator->modules[0], second = generator->modules[1];
  Leave(first, 94);
  EXPECT_FLOAT_EQ(Z(second), 90);
  EXPECT_EQ(second->moduleBehind, first);
  EXPECT_FALSE(first->moduleBehind);
  Leave(second, 84);  // on backwards: the first goes behind the second
  EXPECT_FLOAT_EQ(Z(first), 80);
  Leave(first, 86);  // and forward again: the second, behind, comes ahead
  EXPECT_FLOAT_EQ(Z(second), 90);
}

// A place with four templates, one of them empty, stays empty about a quarter of the time.
TEST_F(MapSceneryTest, AnEmptyTemplateLeavesItsShareOfPlacesEmpty) {
  AddContent(R"([{"template": "TestProp"}])");
  const auto item = Make<ModuleItem>();
  const Ref<SceneObject> prop = Spawn("TestProp");
  prop->SetActive(false);
  item->prefabs = {prop, prop, nullptr, prop};
  int empty = 0;
  for (int i = 0; i < 800; ++i) {
    item->Dress();
    empty += !item->instance;
  }
  EXPECT_GT(empty, 140);
  EXPECT_LT(empty, 260);
  EXPECT_TRUE(item->intervals.empty()) << "the intervals live only during a choice";
}

}  // namespace
}  // namespace quillmoor
