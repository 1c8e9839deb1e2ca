/*
 * Launches the QaTestTools scene and checks the tools placed in it, from the loader check and the
 * flying fish to the particle demo and the character pictures. The debug.tools setting decides
 * whether these tools stay in the scene, so OpenScene writes it before launching, and the first
 * test launches without it to see them gone. The last test comes in through the debug panel
 * instead and follows the number keys from scene to scene.
 */
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/debug/qa/SceneTools.h"
#include "game/debug/qa/TestTools.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class QaSceneTest : public ScenarioTest {
 protected:
  // The setting has to be written before the launch, as the tools are already kept or dropped by
  // the time the scene has come up.
  void OpenScene() {
    Settings::Set("debug.tools", "true");
    Launch("QaTestTools");
    Game().Step(2);
  }
};

TEST_F(QaSceneTest, WithoutTheToolsTheSceneKeepsNoneOfThem) {
  Launch("QaTestTools");
  Game().Step(2);
  EXPECT_TRUE(SceneObject::Find("Tools")) << "the scene is there";
  EXPECT_FALSE(FindComponent<CheckActorLoadersEmpty>());
  EXPECT_FALSE(FindComponent<ProfileHelper>());
  EXPECT_FALSE(FindComponent<ParticleSystemManagerDemo>());
  EXPECT_FALSE(FindComponent<TestScreenFish>());
  EXPECT_FALSE(FindComponent<DisplayVersion>());
  // These tools are looked up by type name on the object that would carry them. The name must be
  // known to the type registry, as the result of Find is dereferenced.
  const std::pair<const char*, const char*> tools[] = {{"Tools", "TestLoading"},
                                                       {"Canvas", "PrintPixelWidthAndHeight"},
                                                       {"PerspectiveCamera", "CameraFrustumGizmo"}};
  for (const auto& [holder, tool] : tools) {
    EXPECT_FALSE(SceneObject::Find(holder)->GetComponent(*Type::Find(tool))) << tool;
  }
  EXPECT_FALSE(Logged("Width : ")) << "no canvas size logged";
}

TEST_F(QaSceneTest, TheLoaderCheckFindsTheLoadersWithWhatIsUnderThem) {
  OpenScene();
  const auto check = FindComponent<CheckActorLoadersEmpty>();
  ASSERT_TRUE(check);
  ASSERT_EQ(check->loaders.size(), 1u);
  EXPECT_EQ(check->loadedChildren, 1) << "the stand; the character loads after the check";
  // The first count was taken before the character had loaded, so the second must wait for it or
  // it would find the same single child.
  ASSERT_TRUE(Game().StepUntil([&] { return check->loaders[0]->Loaded(); }, 5));
  // The walk happens on enabling, so switching the check off and on again makes it count anew.
  check->SetEnabled(false);
  Game().Step();
  check->SetEnabled(true);
  Game().Step();
  EXPECT_GT(check->loadedChildren, 1) << "walked again at the next enabling, the character too";
  EXPECT_EQ(check->idleControllers.size(), FindComponents<AbstractIdleActorController>().size());
  EXPECT_EQ(ProfileHelper::GetActiveContext(), "");
}

TEST_F(QaSceneTest, TheFishFliesTheCurveAndEndsOnItsLastPoint) {
  OpenScene();
  const auto fish = FindComponent<TestScreenFish>();
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->maxDistance, 7);
  const Vec3 from = fish->p0->Position(), via = fish->p1->Position(), to = fish->p2->Position();
  // The timer advances in frames and may step past 0.5, so the value actually reached is read back
  // and used for the expected point.
  ASSERT_TRUE(Game().StepUntil([&] { return fish->timer >= 0.5f; }, 5));
  const float t = fish->timer;
  // The quadratic curve through three control points: at t = 0.5 the weights are 0.25, 0.5 and
  // 0.25, so the middle point pulls hardest there.
  const Vec3 expected = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * via + t * t * to;
  EXPECT_NEAR(glm::distance(fish->cube->Position(), expected), 0, 1e-3f);
  EXPECT_GT(fish->cube->Position().y, from.y + 1) << "bent toward the middle point";
  // Runs on well beyond the flight, so the cube must stay on the last point and not overshoot the
  // curve.
  Game().StepSeconds(3);
  EXPECT_NEAR(glm::distance(fish->cube->Position(), to), 0, 1e-4f);

  // A point keeps its place on the screen from one camera to the other.
  const Vec3 point(2, -1, 0);
  const Vec3 seen = fish->orthographicCamera->WorldToScreenPoint(point);
  // A round trip: the mapped point, seen through the perspective camera, must land within half a
  // pixel of where the orthographic camera shows the original.
  const Vec3 mapped = fish->OrtographicToScreen(point);
  const Vec3 again = fish->perspectiveCamera->WorldToScreenPoint(mapped);
  EXPECT_NEAR(again.x, seen.x, 0.5f);
  EXPECT_NEAR(again.y, seen.y, 0.5f);
  // Rules out a mapping that simply hands its input back.
  EXPECT_GT(glm::distance(mapped, point), 0.01f) << "the perspective camera sees it elsewhere";
}

TEST_F(QaSceneTest, EachEnablingAddsAListenerAndThePressPlaysAheadOfTheCamera) {
  OpenScene();
  const auto demo = FindComponent<ParticleSystemManagerDemo>();
  ASSERT_TRUE(demo && demo->_button);
  EXPECT_EQ(demo->_button->onClick.Count(), 1);
  demo->SetEnabled(false);
  Game().Step();
  demo->SetEnabled(true);
  Game().Step();
  // Disabling leaves the first listener in place, so the second enabling brings the count to two.
  EXPECT_EQ(demo->_button->onClick.Count(), 2);

  const auto camera = Camera::Main();
  const Vec3 ahead = camera->transform->Position() + camera->transform->Forward() * 6.f;
  // The position may differ from call to call, hence twenty tries. Each must lie within one unit
  // of the point six units ahead; the extra 0.0001 takes up rounding.
  for (int i = 0; i < 20; ++i) {
    EXPECT_LE(glm::distance(ParticleSystemManagerDemo::PlayPosition(camera), ahead), 1.0001f);
  }
  // Systems can be in the scene without playing, so only those that play are gathered.
  const auto playing = [] {
    std::vector<Ref<ParticleSystem>> found;
    for (const auto& system : FindComponents<ParticleSystem>()) {
      if (system->IsPlaying()) found.push_back(system);
    }
    return found;
  };
  EXPECT_TRUE(playing().empty()) << "cached, not played";
  Player().Tap("Particles");
  Game().Step(2);
  const auto played = playing();
  ASSERT_FALSE(played.empty());
  EXPECT_LE(glm::distance(played[0]->transform->Position(), ahead), 1.0001f);
  EXPECT_EQ(FindComponent<DisplayVersion>()->_displayText->GetText(), "QA tools")
      << "left as it is";
}

TEST_F(QaSceneTest, TheAuditorShowsEachCharactersButtonPicture) {
  OpenScene();
  const auto auditor = FindComponent<LevelAuditorCanvas>();
  ASSERT_TRUE(auditor);
  const auto characters = Assets::Get<CharacterConfigDataList>("Characters");
  ASSERT_TRUE(characters);
  const auto& list = characters->characterConfigDataList;
  ASSERT_GE(list.size(), 2u);
  auditor->SetCharacters(list);
  const auto pictures = auditor->_characterInfoParent->Children();
  ASSERT_EQ(pictures.size(), list.size());
  // Pictures and characters are matched by index, so the children must stand in the order of the
  // list. The scale check makes sure that a picture keeps a scale of 1 under its parent.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto image = pictures[i]->sceneObject->GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite, list[i]->characterSelectionButtonSprite);
    EXPECT_EQ(pictures[i]->LocalScale(), Vec3(1));
  }
}

TEST_F(QaSceneTest, ThePanelOpensTheSceneAndItsNumberKeysLoadTheirScenes) {
  Settings::Set("debug.tools", "true");
  BootToTheTitle();
  Player().Tap("PanelButton");
  Player().Tap("Debug Windows >>> ");
  Player().Tap("QA Test Scene");
  Player().WaitForScene("QaTestTools");
  ASSERT_TRUE(FindComponent<TestScreenFish>());
  // Each key is pressed in the scene that the one before it loaded, so the keys have to answer
  // outside the QA scene too.
  Input::InjectKeyPress(KeyOf('1'));
  Player().WaitForScene("Cinematic Test");
  Game().StepSeconds(1);
  Input::InjectKeyPress(KeyOf('2'));
  Player().WaitForScene("Map_Sarrowen");
  Game().StepSeconds(1);
  Input::InjectKeyPress(KeyOf('3'));
  Player().WaitForScene("Home");
}

}  // namespace
}  // namespace quillmoor
