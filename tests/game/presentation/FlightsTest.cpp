/*
 * Flies objects along curves and checks where they are, when they arrive and which callbacks they
 * set off. Expected positions come from the Bezier formula worked out by hand, or from a second
 * calculation in the test. Most tests start a flight, step frames until it is over and then
 * compare the recorded events or samples. The last one needs no scene and compares a spring
 * formula with a numerical simulation.
 */
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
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
  // The default argument lets one lambda serve both as the callback of an object, which passes its
  // transform, and as the finish event, which passes nothing.
  const auto note = [&](Ref<Transform> = nullptr) { frames.push_back(Time::FrameCount()); };
  curve->OnBezierAnimatorFinished.AddOwnerless(note);
  // A null transform is refused and adds no flight, so it records no frame either.
  EXPECT_FALSE(curve->AddObject(nullptr));
  const Ref<Transform> first = Flyer(), doomed = Flyer();
  curve->AddObject(first, note)->animationTime = 0;
  // The time is a fraction of the flight: -0.25 of 2 s starts this object half a second behind the
  // first, which is 30 frames at 60 a second.
  curve->AddObject(doomed, note)->animationTime = -0.25f;
  // The object is gone before its flight begins, but its place in the queue remains. Its callback
  // still runs on time, and the animator still finishes.
  DestroyImmediate(doomed->sceneObject);
  StepSeconds(3);

  // In order, these are the arrival of the first object, the turn of the destroyed one and, a
  // frame later, the single finish event.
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
  // Stopping completes the flight that is under way: its arrival is counted inside this call, with
  // no frame stepped in between.
  curve->ForceStopAnimator();
  EXPECT_EQ(arrivals, 1);
  curve->AddObject(Flyer(), arrive);
  StepSeconds(2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(FlightsTest, AnArcBendsToTheRightAndSwellsAtItsMiddle) {
  const auto arc = Make<BezierAnimation>();
  // One sample for each update of the arc, so its path and scale can be checked once it is over.
  struct Drawn {
    Vec3 position;
    float scale, elapsed;
  };
  std::vector<Drawn> drawn;
  int completions = 0;
  arc->Move(
      kZero, {10, 0, 0}, [&] { ++completions; },
      [&](float elapsed, float) {
        drawn.push_back({arc->transform->Position(), arc->transform->LocalScale().x, elapsed});
      });
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }, 20));

  // Its handles, twice the base length at this distance, point at the bend 3.3 to the right of the
  // midpoint: the control points are (1.67, -1.1) and (8.33, -1.1).
  EXPECT_NEAR(arc->animDuration, 10.22f, 0.01f);
  // At 60 frames a second, 10.22 s make about 613 updates, and one more for the starting point.
  EXPECT_NEAR(drawn.size(), arc->animDuration * 60 + 1, 2);
  EXPECT_EQ(drawn.front().position, kZero);
  EXPECT_NEAR(drawn.front().scale, 0.33f, 1e-4f);
  EXPECT_LT(Distance(drawn.back().position, {10, 0, 0}), 1e-3f);
  EXPECT_NEAR(drawn.back().scale, 0.33f, 1e-4f);
  // Takes the sample closest to half the duration, as no frame need fall exactly on it. With the
  // control points above, the curve's middle is y = 6 * -1.1 / 8 = -0.83 and x = 5.
  const auto middle = std::ranges::min_element(
      drawn, {}, [&](const Drawn& step) { return std::abs(step.elapsed - arc->animDuration / 2); });
  EXPECT_NEAR(middle->scale, 1.25f, 0.01f);
  EXPECT_NEAR(middle->position.y, -0.83f, 0.01f) << "to the right of the way it goes";
  EXPECT_NEAR(middle->position.x, 5, 0.1f);
  // The final direction runs from the last control point to the target: (1.67, 1.1) divided by its
  // length of 2 is about (0.83, 0.55).
  EXPECT_LT(Distance(arc->currentTrajectory(), {0.83f, 0.55f, 0}), 0.02f) << "up into the target";
  EXPECT_EQ(completions, 1);
}

TEST_F(FlightsTest, AnArcWithNothingToMeasureEndsInTheCallThatStartsIt) {
  AddContent(
      R"({"template": "OneCheckArc", "components": {"BezierAnimation": {"_bezierDistanceChecks": 1}}})");
  const auto plain = Make<BezierAnimation>();
  const auto unmeasured = Spawn("OneCheckArc")->GetComponent<BezierAnimation>();
  // Two ways to a measured length of zero: the plain arc starts on its target, and the other has a
  // real distance to cover but only one check to measure it with.
  for (const auto& [arc, target] : {std::pair{plain, Vec3(2, 3, 0)}, {unmeasured, Vec3(6, 0, 0)}}) {
    const Vec3 start = arc == plain ? target : kZero;
    bool completed = false;
    // No frame is stepped after this, so the completion, the final position and the untouched
    // scale must all come from the call itself.
    arc->Move(start, target, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(arc->animDuration, 0);
    EXPECT_EQ(arc->transform->Position(), target);
    EXPECT_EQ(arc->transform->LocalScale(), kOne) << "not shrunk on the way";
  }
}

TEST_F(FlightsTest, AFlyerSentWithoutABurstOnlyLands) {
  const auto flyer = Spawn("TrailedFlyer")->GetComponent<FlyerEffect>();
  std::vector<std::string> events;
  flyer->OnFlyerBurstcomplete.AddOwnerless([&] { events.push_back("burst"); });
  flyer->OnFlyerFlightComplete.AddOwnerless([&] { events.push_back("landed"); });
  flyer->StartFlyerEffect({0, 2, 0}, {.destination = {4, 2, 0}});
  EXPECT_EQ(flyer->transform->Position(), Vec3(0, 2, 0)) << "it leaves from where it is sent";
  // The reference turns false once the flyer has been destroyed, which is how the end of its stay
  // is noticed.
  ASSERT_TRUE(StepUntil([&] { return !flyer; }));
  EXPECT_THAT(events, ElementsAre("landed"));
}

TEST_F(FlightsTest, AFlyerBurstsThenArcsWithATaperingTrailAndLeaves) {
  const auto flyer = Spawn("TrailedFlyer")->GetComponent<FlyerEffect>();
  const auto ribbon = flyer->GetComponentInChildren<MeshRenderer>();
  std::vector<std::string> events;
  flyer->OnFlyerBurstcomplete.AddOwnerless([&] { events.push_back("burst"); });
  flyer->OnFlyerFlightComplete.AddOwnerless([&] { events.push_back("landed"); });
  // A flyer that has not been sent yet keeps its trail hidden.
  Step(3);
  EXPECT_FALSE(ribbon->IsEnabled());

  flyer->StartFlyerEffect(kZero, {.destination = {12, 0, 0}}, true);
  // Past the middle of the way the flyer must lie below the straight line, since the arc bends to
  // the right of its direction.
  ASSERT_TRUE(StepUntil([&] { return flyer->transform->Position().x > 6; }));
  EXPECT_LT(flyer->transform->Position().y, -0.5f);
  const std::vector<Vec3>& edge = ribbon->mesh->vertices;
  // The ribbon's vertices come in pairs across its width. The first pair is 0.4 apart and the last
  // pair meets in a point.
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
  // Thirty frames are half of the one-second flight. With a single control point at height 4, the
  // middle of the curve is at 2 * 0.5 * 0.5 * 4 = 2.
  Step(30);
  EXPECT_NEAR(trail->transform->Position().y, 2, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  EXPECT_EQ(trail->transform->Position(), Vec3(4, 0, 0));
}

TEST_F(FlightsTest, AFixedTimeTrailFliesWhereAPerspectiveCameraSeesTheOrthographicPlaces) {
  const auto flat = Make<Camera>(), deep = Make<Camera>();
  // The cameras stand 100 units apart, so a point converted for the wrong one would be far off.
  flat->transform->SetPosition({0, 0, -10});
  deep->transform->SetPosition({100, 0, -10});
  deep->orthographic = false;
  // The top edge of the flat view, ten units away, is as high as the perspective view reaches
  // there.
  const float top = 10 * std::tan(30 * kDegToRad);
  EXPECT_LT(
      Distance(BezierTrailFixedTime::OrtographicToScreen({0, 5, 0}, deep, flat), {100, top, 0}),
      1e-3f);

  const auto trail = Make<BezierTrailFixedTime>();
  const Ref<Transform> target = SceneObject::Create("Target")->transform;
  target->SetPosition({0, 5, 0});
  const Vec3 control{100, 10, 0};
  trail->StartRoutine(trail->MoveTrail(trail->transform, target, 1, {control, flat, deep}));
  StepSeconds(0.5);
  // The start is converted as well: the trail begins at the origin, which the perspective camera
  // sees at (100, 0, 0).
  const Vec3 halfway = BezierTrail::Bezier({100, 0, 0}, control, {100, top, 0}, 0.5f);
  EXPECT_LT(Distance(trail->transform->Position(), halfway), 0.1f);
  StepSeconds(0.6);
  const Vec3 landed = trail->transform->Position();
  EXPECT_LT(Distance(landed, {100, top, 0}), 0.2f);
  // By now 1.1 s of a one-second flight have passed, so moving the target must no longer pull the
  // trail along.
  target->SetPosition({0, -5, 0});
  Step(5);
  EXPECT_EQ(trail->transform->Position(), landed) << "it is over once its time is up";
}

TEST(QuormMath, OneLongSpringStepEqualsManySmallEulerSteps) {
  // Covers the three forms of the solution: below 1 the spring oscillates, at 1 it is critically
  // damped and above 1 it creeps back without oscillating.
  for (const float damping : {0.3f, 1.f, 2.f}) {
    float position = 3, velocity = -1;
    QuormMath::CalcDampedSimpleHarmonicMotion(position, velocity, 1, 0.5f, 4, damping);
    double x = 3, v = -1;
    // The acceleration is -w * w * (x - 1) - 2 * damping * w * v with w = 4, hence the 16 and the
    // 8. 50,000 steps of 0.00001 s make the same 0.5 s as the single call.
    for (int i = 0; i < 50000; ++i, x += v * 1e-5) v += (-16 * (x - 1) - 8 * damping * v) * 1e-5;
    EXPECT_NEAR(position, x, 1e-3) << damping;
    EXPECT_NEAR(velocity, v, 1e-3) << damping;
  }
}

}  // namespace
}  // namespace quillmoor
