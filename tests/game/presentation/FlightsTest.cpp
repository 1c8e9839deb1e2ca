#include "engine/render/MeshRenderer.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/presentation/curves/FlyerEffect.h"
#include "game/presentation/curves/QuormMath.h"
#include "game/presentation/trails/BezierTrail.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;

class FlightsTest : public EngineTest {
 protected:
  static Ref<Transform> Flyer() { return SceneObject::Create("Flyer")->transform; }
};

TEST_F(FlightsTest, StaggeredFlightsArriveAQuarterApartAndFinishOnce) {
  AddContent(R"({"template": "Slow", "base": "BezierArc",
                 "components": {"BezierCurveAnimator": {"_animationTime": 2}}})");
  const auto curve = Spawn("Slow")->GetComponent<BezierCurveAnimator>();
  curve->SetEndPoint({0, 6, 0}, true);
  EXPECT_LT(Distance(curve->GetPoint(2), {0, 6, 0}), 1e-4f);

  std::vector<int> frames;
  const auto note = [&](Ref<Transform> = nullptr) { frames.push_back(Time::FrameCount()); };
  curve->OnBezierAnimatorFinished.AddOwnerless(note);
  EXPECT_FALSE(curve->AddObject(nullptr));
  const Ref<Transform> first = Flyer(), doomed = Flyer();
  curve->AddObject(first, note)->animationTime = 0;
  curve->AddObject(doomed, note)->animationTime = -0.25f;
  DestroyImmediate(doomed->sceneObject);
  StepSeconds(3);

  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[1] - frames[0], 30, 1);
  EXPECT_EQ(frames[2], frames[1] + 1);
  EXPECT_LT(Distance(first->Position(), {0, 6, 0}), 0.2f);
}

TEST_F(FlightsTest, APausedAnimatorHoldsAndAStoppedOneIsReusable) {
  const auto curve = Spawn("BezierFlight")->GetComponent<BezierCurveAnimator>();
  int arrivals = 0;
  const auto arrive = [&](Ref<Transform>) { ++arrivals; };
  curve->AddObject(Flyer(), arrive);
  curve->isPaused = true;
  StepSeconds(2);
  EXPECT_EQ(arrivals, 0);

  curve->isPaused = false;
  curve->ForceStopAnimator();
  EXPECT_EQ(arrivals, 1);
  curve->AddObject(Flyer(), arrive);
  StepSeconds(2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(FlightsTest, AFlyerBurstsThenArcsWithATaperingTrailAndLeaves) {
  const auto flyer = Spawn("TrailedFlyer")->GetComponent<FlyerEffect>();
  const auto ribbon = flyer->GetComponentInChildren<MeshRenderer>();
  std::vector<std::string> events;
  flyer->OnFlyerBurstcomplete.AddOwnerless([&] { events.push_back("burst"); });
  flyer->OnFlyerFlightComplete.AddOwnerless([&] { events.push_back("landed"); });
  Step(3);
  EXPECT_FALSE(ribbon->IsEnabled());

  flyer->StartFlyerEffect(kZero, {.destination = {12, 0, 0}}, true);
  ASSERT_TRUE(StepUntil([&] { return flyer->transform->Position().x > 6; }));
  EXPECT_LT(flyer->transform->Position().y, -0.5f);
  const std::vector<Vec3>& edge = ribbon->mesh->vertices;
  EXPECT_NEAR(Distance(edge[0], edge[1]), 0.4f, 1e-3f);
  EXPECT_NEAR(Distance(edge.end()[-1], edge.end()[-2]), 0, 1e-3f);

  ASSERT_TRUE(StepUntil([&] { return !flyer; }));
  EXPECT_THAT(events, ElementsAre("burst", "landed"));
  EXPECT_EQ(flyer->transform->Position(), Vec3(12, 0, 0));
}

TEST_F(FlightsTest, ATrailEndsExactlyOnItsDestination) {
  const auto trail = Make<BezierTrail>();
  bool finished = false;
  trail->OnBezierTrailFinished.AddOwnerless([&] { finished = true; });
  trail->StartRoutine(trail->MoveTrail(trail->transform, Vec3(4, 0, 0), 1, {Vec3(2, 4, 0)}));
  Step(30);
  EXPECT_NEAR(trail->transform->Position().y, 2, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  EXPECT_EQ(trail->transform->Position(), Vec3(4, 0, 0));
}

TEST(QuormMath, OneLongSpringStepEqualsManySmallEulerSteps) {
  for (const float damping : {0.3f, 1.f, 2.f}) {
    float position = 3, velocity = -1;
    QuormMath::CalcDampedSimpleHarmonicMotion(position, velocity, 1, 0.5f, 4, damping);
    double x = 3, v = -1;
    for (int i = 0; i < 50000; ++i, x += v * 1e-5) v += (-16 * (x - 1) - 8 * damping * v) * 1e-5;
    EXPECT_NEAR(position, x, 1e-3) << damping;
    EXPECT_NEAR(velocity, v, 1e-3) << damping;
  }
}

}  // namespace
}  // namespace quillmoor
