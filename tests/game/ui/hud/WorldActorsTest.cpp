/*
 * Watches actors of the game world as time passes: characters put in place by loaders, a worm's
 * timed states, a glow's opacity, cannons and their shots, and a reactor with no level to react
 * to. Each test builds its own objects, steps the clock and looks at them at chosen moments. Where
 * timing matters it looks a little before and after the moment, as time moves in whole frames.
 */
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/trails/ShotController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/WorldReactions.h"
#include "game/ui/hud/layout/actors/GlowLooper.h"
#include "game/ui/hud/layout/actors/IdleActors.h"
#include "game/ui/hud/layout/scenery/Shooters.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using WorldActorsTest = EngineTest;

// Reads the first animation layer; the object must have an Animator.
bool InState(Ref<SceneObject> object, const char* state) {
  return object->GetComponent<Animator>()->GetCurrentStateInfo(0).IsName(state);
}

TEST_F(WorldActorsTest, ALoaderPlacesItsCharacterAndHandsItsConfigurationToItsController) {
  AddContent(R"([{"template": "TestShip", "components": {
      "Animator": {"states": {"Fly": {"length": 1, "loop": true}}},
      "ShipIdleFlyingActorController": {"engineObjects": ["Flame"]}},
    "children": {"Flame": {}}},
    {"template": "TestDock", "children": {
      "Still": {"components": {"ActorLoader": {"prefabName": "TestShip", "actorConfiguration": ["sTiLL"], "overwriteScale": true}}},
      "Fly": {"components": {"ActorLoader": {"prefabName": "TestShip", "actorConfiguration": ["Fly", "still"]}}},
      "Lost": {"components": {"ActorLoader": {"prefabName": "NoSuchShip"}}}}}])");
  std::vector<Ref<ActorLoader>> announced;
  // The event is static and the handler writes to a local vector, so the handler is removed at the
  // end of the test; left in place, a later load would write to a vector that is gone.
  const auto onLoaded = ActorLoader::OnLoadedActorStatic.AddOwnerless(
      [&](Ref<SceneObject>, Ref<ActorLoader> loader) { announced.push_back(loader); });
  const auto dock = Spawn("TestDock");
  Step(2);
  const auto still = dock->transform->Find("Still")->GetComponent<ActorLoader>();
  const auto fly = dock->transform->Find("Fly")->GetComponent<ActorLoader>();
  const auto lost = dock->transform->Find("Lost")->GetComponent<ActorLoader>();
  // Asserted, since the checks below reach into both instances. The loader with an unknown prefab
  // stays empty and is not announced.
  ASSERT_TRUE(still->Loaded() && fly->Loaded());
  EXPECT_FALSE(lost->Loaded());
  EXPECT_EQ(announced, (std::vector<Ref<ActorLoader>>{still, fly}));
  EXPECT_EQ(still->ActorInstance()->Name(), "TestShip");
  EXPECT_EQ(still->ActorInstance()->transform->Parent(), still->transform);
  const auto animator = still->ActorInstance()->GetComponent<Animator>();
  // The entry "sTiLL" matches whatever its case: it sets the animator's flag and switches off the
  // Flame listed under engineObjects.
  EXPECT_TRUE(animator->GetBool("Still"));
  EXPECT_FALSE(still->ActorInstance()->transform->Find("Flame")->sceneObject->ActiveSelf());
  // Only the first entry counts.
  EXPECT_FALSE(fly->ActorInstance()->GetComponent<Animator>()->GetBool("Still"));
  EXPECT_TRUE(fly->ActorInstance()->transform->Find("Flame")->sceneObject->ActiveSelf());
  ActorLoader::OnLoadedActorStatic.Remove(onLoaded);
}

TEST_F(WorldActorsTest, AWormPeepsOutAtThreeSecondsHidesAtEightAndPeepsAgainAtEleven) {
  // Up and Down last twenty seconds, longer than the test, so a change of state comes from the
  // controller's timing and not from a clip running out.
  AddContent(R"({"template": "TestWorm", "components": {
      "Animator": {"states": {"Idle": {"length": 1, "loop": true}, "Up": {"length": 20}, "Down": {"length": 20}}},
      "IdleWormController": {}}})");
  const auto worm = Spawn("TestWorm");
  // The worm's times count from here: three seconds hidden, five out, three hidden again, which
  // gives changes at 3, 8 and 11.
  worm->GetComponent<IdleWormController>()->InitComponent();
  const std::pair<double, const char*> expected[] = {{2.9, "Idle"}, {3.1, "Up"},    {7.9, "Up"},
                                                     {8.1, "Down"}, {10.9, "Down"}, {11.1, "Up"}};
  double at = 0;
  for (const auto& [time, state] : expected) {
    // The table holds times from the start, so each pass steps just the difference, such as 0.2
    // from 2.9 to 3.1.
    StepSeconds(time - at);
    at = time;
    EXPECT_TRUE(InState(worm, state)) << state << " at " << time;
  }
}

TEST_F(WorldActorsTest, AGlowAtNineTenthsFallsToItsLeastThenRisesToItsMostAndTurns) {
  const auto glow = Make<SpriteRenderer>()->sceneObject->AddComponent<GlowLooper>();
  // The renderer and the starting colour must be in place before InitComponent, as the glow starts
  // from them.
  glow->_renderer = glow->GetComponent<SpriteRenderer>();
  Color start = Color(1, 1, 1, 0.9f);
  glow->_renderer->OwnMaterial()->SetColor("_Color", start);
  glow->InitComponent();
  float least = 1, most = 0, last = 0.9f;
  bool rose = false;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    Step();
    const float alpha = glow->myMaterial->GetColor("_Color").a;
    least = std::min(least, alpha);
    if (alpha > last) rose = true;
    // The highest value counts from the first rise on. Taken from the start it would be the 0.9
    // the glow began with, not the 0.5 it turns at.
    if (rose) most = std::max(most, alpha);
    last = alpha;
  }
  EXPECT_NEAR(least, 0.1f, 0.02f);
  EXPECT_NEAR(most, 0.5f, 0.02f);
}

TEST_F(WorldActorsTest, LinealCannonsTakeTurnsAndAFlatCurveStillArrives) {
  const auto shooter = Make<ShooterController>();
  for (int i = 0; i < 3; ++i) shooter->cannons.push_back(SceneObject::Create("Muzzle")->transform);
  std::vector<Ref<Transform>> used;
  for (int shot = 0; shot < 4; ++shot)
    used.push_back(shooter->GetNextCannon(NextCannonMethod::Lineal));
  // The turn moves on before a cannon is picked, so the first shot uses index 1, and the fourth
  // comes round to it again.
  EXPECT_EQ(used, (std::vector<Ref<Transform>>{shooter->cannons[1], shooter->cannons[2],
                                               shooter->cannons[0], shooter->cannons[1]}));
  // None gives the cannon just used.
  EXPECT_EQ(shooter->GetNextCannon(NextCannonMethod::None), shooter->cannons[1]);
  shooter->cannons.clear();
  // With no cannons the result is null.
  EXPECT_FALSE(shooter->GetNextCannon(NextCannonMethod::Random));

  // A curve of 0 counts as a hundredth: at a speed of 10 the shot takes ten seconds.
  const auto shot = Make<SelfMoveShotController>();
  shot->speedCurve = Curve::Constant(0);
  const auto from = SceneObject::Create("From")->transform;
  const auto to = SceneObject::Create("To")->transform;
  to->SetPosition(Vec3(10, 0, 0));
  shot->StartMovingToTarget(from, to, 10);
  // A hundredth times 10 is a tenth of the way each second, so after five seconds the shot is
  // halfway, at x = 5.
  StepSeconds(5);
  EXPECT_NEAR(shot->transform->Position().x, 5, 0.3f);
  StepSeconds(5.2);
  // A reference tests false once its object is destroyed, so this says that the shot has arrived
  // and gone.
  EXPECT_FALSE(shot);
}

TEST_F(WorldActorsTest, AShotWithoutParticlesStillGoesASecondAfterItEnds) {
  const auto shot = Make<ShotController>();
  // Destroy starts the wait rather than removing the shot: it is still there at 0.9 seconds and
  // gone by 1.1.
  shot->Destroy();
  StepSeconds(0.9);
  EXPECT_TRUE(shot);
  StepSeconds(0.2);
  EXPECT_FALSE(shot);
}

TEST_F(WorldActorsTest, AReactorOutsideALevelReachesNothingAndGoesOnLooking) {
  const auto reactor = Make<WinPercentageReactor>();
  reactor->reactions.push_back({});
  reactor->InitComponent();
  // With no level there is no percentage to read, so two seconds of looking must neither reach nor
  // use up the reaction.
  StepSeconds(2);
  EXPECT_FALSE(reactor->reactions.front().IsConsumed());
  EXPECT_FALSE(reactor->reactions.front().PercentageIsReached());
}

}  // namespace
}  // namespace quillmoor
