/*
 * Drives scene objects frame by frame and compares the hooks recorded by the probes with an
 * expected order. A test builds objects, advances the loop with Step and reads the trace with
 * TakeTrace, which also empties it, so an expectation covers just the hooks since the previous
 * read. Where a test must act inside a hook, it assigns the shared Probe::onHook before creating
 * the objects or stepping.
 */
#include "engine/loop/Application.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksRunInOrderAndDestructionWaitsForTheFramesEnd) {
  const auto probe = Make<Probe>();
  EXPECT_THAT(TakeTrace(), ElementsAre("Test.Awake", "Test.OnEnable"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("Test.Start", "Test.Update"));
  // The second request must not add another OnDisable or OnDestroy. Both wait for the end of the
  // next Step, so the probe still gets one more Update.
  Destroy(probe->sceneObject);
  Destroy(probe->sceneObject);
  EXPECT_TRUE(probe);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("Test.Update", "Test.OnDisable", "Test.OnDestroy"));
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, AnInactiveObjectWakesAtItsFirstActivation) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  // The child is active itself, but its inactive parent holds back Awake, and Step must not
  // trigger it either.
  SceneObject::Create("Child", parent->transform)->AddComponent<Probe>();
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre());
  parent->SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("Child.Awake", "Child.OnEnable"));
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfWhileWakingNeverStarts) {
  Probe::onHook = [](Probe& probe, std::string_view hook) {
    // Destroy is deferred, so OnEnable still follows Awake, but the probe is gone before Start.
    if (hook == "Awake") Destroy(&probe);
  };
  Make<Probe>();
  Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("Test.Awake", "Test.OnEnable", "Test.OnDisable", "Test.OnDestroy"));
}

TEST_F(LifecycleTest, AnObjectCanBeDestroyedAtOnceFromInsideAnyHook) {
  for (const std::string_view fatal : {"Awake", "OnEnable", "Start", "Update", "OnDisable"}) {
    Probe::onHook = [fatal](Probe& probe, std::string_view hook) {
      if (hook == fatal) DestroyImmediate(probe.sceneObject);
    };
    const auto probe = Make<Probe>();
    Step();
    // This sets off the OnDisable round. In the other rounds the probe is already destroyed, and
    // the call must do no harm.
    probe->SetEnabled(false);
    EXPECT_FALSE(probe) << fatal;
    EXPECT_EQ(std::ranges::count(TakeTrace(), "Test.OnDestroy"), 1) << fatal;
  }
}

TEST_F(LifecycleTest, AReferenceIsReadableUntilCollectedAndNeverAliases) {
  const auto probe = Make<Probe>();
  probe->count = 7;
  DestroyImmediate(probe->sceneObject);
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->Name(), "Test");
  StepSeconds(61);
  // Even after the old probe is collected, its reference must not come to mean this one.
  const auto newer = Make<Probe>();
  EXPECT_FALSE(probe);
  EXPECT_NE(probe, newer);
  EXPECT_THROW(probe->Add(1), EmptyReferenceError);
  EXPECT_THROW(Ref<Probe>()->Add(1), EmptyReferenceError);
}

TEST_F(LifecycleTest, AnErrorInOneHookDoesNotEndTheFrame) {
  ExpectError("Probe::Update of \"Test\"");
  Make<Probe>();
  SceneObject::Create("Other")->AddComponent<Probe>();
  Probe::onHook = [](Probe& probe, std::string_view hook) {
    // The partner was never set, so Add throws inside the hook. The error is reported and the
    // other object still gets its Update.
    if (hook == "Update" && probe.Name() == "Test") probe.partner->Add(1);
  };
  Step();
  EXPECT_EQ(TakeTrace().back(), "Other.Update");
}

TEST_F(LifecycleTest, QuittingPausesFirst) {
  Make<Probe>();
  TakeTrace();
  Application::DeliverQuit();
  EXPECT_THAT(TakeTrace(), ElementsAre("Test.Pause", "Test.Quit"));
}

TEST_F(LifecycleTest, ScenesReplaceAddAndWaitWhileHeld) {
  AddContent(R"([{"scene": "A", "children": {"InA": {"components": {"Probe": {"partner": "Kept"}}},
                                             "Kept": {"components": {"Probe": {}}}}},
                 {"scene": "B", "children": {"InB": {}}}])");
  Scenes::Load("A");
  Scenes::Load("B", SceneMode::Additive);
  // Loading takes effect in the next Step, so nothing can be found yet.
  EXPECT_FALSE(SceneObject::Find("InA"));
  Step();
  const auto inA = SceneObject::Find("InA")->GetComponent<Probe>();
  const auto kept = inA->partner;
  // Kept leaves the fate of scene A, so it outlives the replacement below while InA does not.
  kept->sceneObject->KeepAcrossScenes();
  EXPECT_EQ(SceneObject::Find("InB")->GetScene()->Name(), "B");

  const SceneLoad load = Scenes::Load("B");
  load.SetAllowActivation(false);
  Step(3);
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  EXPECT_TRUE(inA);
  load.SetAllowActivation(true);
  Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(inA);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::All().size(), 2);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
  const auto parent = SceneObject::Create("Parent")->transform;
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  const auto child = SceneObject::Create("Child")->transform;
  child->SetPosition({0, 0, 1});

  // Passing false keeps the local position (0, 0, 1): the parent's scale makes it (0, 0, 2), its
  // quarter turn (2, 0, 0), and its position (12, 0, 0).
  child->SetParent(parent, false);
  EXPECT_LT(Distance(child->Position(), Vec3(12, 0, 0)), 1e-4);
  // By default the world placement is kept, so the parent's scale of 2 moves into the child's
  // local scale.
  child->SetParent(nullptr);
  EXPECT_LT(Distance(child->LocalPosition(), Vec3(12, 0, 0)), 1e-4);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
  child->SetEulerAngles({-10, 20, -30});
  // Angles read back between 0 and 360: -10 becomes 350 and -30 becomes 330.
  EXPECT_LT(Distance(child->EulerAngles(), Vec3(350, 20, 330)), 1e-3);
}

}  // namespace
}  // namespace engine::test
