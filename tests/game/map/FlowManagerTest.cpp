#include "engine/assets/Catalogue.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/map/CustomActionEnterMapListener.h"
#include "game/map/flow/FlowManager.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// An action for these tests: it says its name when it runs, and its condition is set by the test.
/// With `frames`, it completes that many frames after it started.
class TestStep : public FlowAction {
  ENGINE_TYPE(TestStep, FlowAction)

 public:
  static inline std::vector<std::string> ran;
  bool met = true;
  int frames = 0;

 protected:
  Routine CheckCondition(engine::Action<bool> hasToRun) override {
    hasToRun(met);
    co_await NextFrame();
  }
  void Action() override {
    ran.push_back(Name());
    if (frames == 0) return ActionCompleted();
    StartRoutine(Later());
  }

 private:
  Routine Later() {
    co_await Frames(frames);
    ActionCompleted();
  }
};

/// A second kind, so that jumps can tell kinds apart.
class OtherStep : public TestStep {
  ENGINE_TYPE(OtherStep, TestStep)
};

ENGINE_DESCRIBE(TestStep) { ENGINE_FIELDS(met, frames); }
ENGINE_DESCRIBE(OtherStep) {}

namespace {

class FlowManagerTest : public EngineTest {
 protected:
  FlowManagerTest() {
    TestStep::ran.clear();
    AddContent(R"([{"template": "A", "components": {"TestStep": {}}},
                   {"template": "B", "components": {"TestStep": {"frames": 3}}},
                   {"template": "C", "components": {"TestStep": {"frames": 1}}},
                   {"template": "No", "components": {"TestStep": {"met": false}}},
                   {"template": "O", "components": {"OtherStep": {}}}])");
  }

  /// Each entry: name, kind, id, group, then the completion and not-met targets as kind and id.
  struct Entry {
    std::string prefab, type;
    int id = 1;
    std::string group, completed;
    int completedId = 1;
    std::string notMet;
    int notMetId = 1;
  };
  Ref<FlowManager> Run(const std::vector<Entry>& entries) {
    const auto data = MakeShared<FlowManagerData>();
    for (const Entry& entry : entries)
      data->ActionData.push_back({.actionID = entry.id,
                                  .prefabPath = entry.prefab,
                                  .type = entry.type,
                                  .group = entry.group,
                                  .ActionCompleted = entry.completed,
                                  .ActionCompletedID = entry.completedId,
                                  .ConditionNotMet = entry.notMet,
                                  .ConditionNotMetID = entry.notMetId});
    const auto manager = Make<FlowManager>();
    manager->flowManagerData = data;
    manager->Init({});
    for (size_t i = 0; i < entries.size() && i < manager->mapFlowActionsReference.size(); ++i)
      manager->mapFlowActionsReference[i]->sceneObject->SetName(std::to_string(i));
    manager->OnFlowCompleted.AddOwnerless([this] { ++completed; });
    manager->ExecuteFlow();
    return manager;
  }

  int completed = 0;
};

using Ran = std::vector<std::string>;

TEST_F(FlowManagerTest, AnEmptyScriptCompletesAtOnceInItsOrder) {
  const auto manager = Make<FlowManager>();
  manager->flowManagerData = MakeShared<FlowManagerData>();
  manager->Init({});
  std::vector<std::string> events;
  manager->OnFlowPreChecks.AddOwnerless([&] { events.push_back("pre"); });
  manager->OnFlowStarted.AddOwnerless([&] { events.push_back("start"); });
  manager->OnFlowCompleted.AddOwnerless([&] { events.push_back("done"); });
  manager->ExecuteFlow();
  EXPECT_EQ(events, (Ran{"pre", "start", "done"}));
  EXPECT_FALSE(manager->IsRunning);
}

// Each entry names its successor: a step without one ends the run, whatever follows it.
TEST_F(FlowManagerTest, ActionsLeadOnByTheirTargetsAndTheRunEndsWithoutOne) {
  const auto manager = Run({{"A", "TestStep", 1, "", "TestStep", 3},
                            {"A", "TestStep", 2, "", "TestStep", 4},
                            {"A", "TestStep", 3, "", "TestStep", 2},
                            {"A", "TestStep", 4},
                            {"A", "TestStep", 5}});
  EXPECT_EQ(TestStep::ran, (Ran{"0", "2", "1", "3"}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(manager->IsRunning);
}

// Neighbours of one group form a batch; the one that ends last decides where the run goes.
TEST_F(FlowManagerTest, NeighboursOfAGroupRunTogetherAndTheLastToEndLeadsOn) {
  Run({{"B", "TestStep", 1, "g", "OtherStep", 1},
       {"C", "TestStep", 2, "g", "TestStep", 5},
       {"A", "TestStep", 3, "g", "TestStep", 5},
       {"A", "TestStep", 4, "h", "TestStep", 5},
       {"O", "OtherStep", 1, "", ""},
       {"A", "TestStep", 5, "", "OtherStep", 1}});
  EXPECT_EQ(TestStep::ran, (Ran{"0", "1", "2"}));
  EXPECT_EQ(completed, 0);
  Step(5);
  EXPECT_EQ(TestStep::ran, (Ran{"0", "1", "2", "4"}));
  EXPECT_EQ(completed, 1);
}

// A false condition goes to its own target; a missing target is reported, and the run goes on
// with the next action in the list.
TEST_F(FlowManagerTest, AFalseConditionJumpsAndAMissingTargetGoesOnInListOrder) {
  ExpectError("There is no: TestStep in flow. Skipping jump in flow.");
  Run({{"No", "TestStep", 1, "", "", 1, "OtherStep", 1},
       {"A", "TestStep", 2, "", "OtherStep", 1},
       {"O", "OtherStep", 1, "", "TestStep", 99},
       {"A", "TestStep", 3}});
  EXPECT_EQ(TestStep::ran, (Ran{"2", "3"}));
  EXPECT_EQ(completed, 1);
}

// Two entries of a kind with an override share the one object, which takes the later wiring.
TEST_F(FlowManagerTest, AnOverrideServesEveryEntryOfItsKind) {
  const auto manager = Make<FlowManager>();
  const auto override = Spawn("O")->GetComponent<OtherStep>();
  manager->overrideActionsList = {override};
  const auto data = MakeShared<FlowManagerData>();
  data->ActionData = {{.actionID = 7, .prefabPath = "O", .type = "OtherStep"},
                      {.actionID = 8, .prefabPath = "O", .type = "OtherStep"}};
  manager->flowManagerData = data;
  manager->Init({});
  ASSERT_EQ(manager->mapFlowActionsReference.size(), 2u);
  EXPECT_EQ(manager->mapFlowActionsReference[0], override);
  EXPECT_EQ(manager->mapFlowActionsReference[1], override);
  EXPECT_EQ(override->ActionID, 8);
}

// The action it was inserted behind keeps its new target, which the next run no longer has.
TEST_F(FlowManagerTest, AnInsertedActionLastsOneRun) {
  ExpectError("There is no: OtherStep in flow.");
  const auto manager = Run({{"A", "TestStep", 1, "", ""}});
  manager->ResetToInitialState();
  manager->InsertAction(engine::Assets::Find<SceneObject>("O"), TestStep::StaticType(),
                        FlowActionConfiguration{}, true, false);
  ASSERT_EQ(manager->actionsToProcess.size(), 2u);
  EXPECT_TRUE(manager->actionsToProcess[1]->IsInserted);
  EXPECT_EQ(manager->actionsToProcess[1]->Name(), "[I] OtherStep");
  EXPECT_EQ(manager->actionsToProcess[0]->ActionWhenCompleted, &OtherStep::StaticType());
  manager->ExecuteFlow();
  EXPECT_EQ(manager->actionsToProcess.size(), 1u);
}

// The handler for a keyed animation is dropped once its key is reported, so that handlers neither
// pile up over the actions nor outlive the listener.
TEST_F(FlowManagerTest, TheListenerLetsGoOfEachKeyOnceItIsReported) {
  const auto listener = Make<CustomActionEnterMapListener>();
  const int before = CustomActionEnterMapListener::OnActionCompleted.Count();
  CustomActionEnterMap first, second;
  first.custom_action_key = "gate";
  second.custom_action_key = "bridge";
  bool done = false;
  listener->StartRoutine(listener->PlayProgrammedEvents({first, second}, [&] { done = true; }));
  EXPECT_EQ(CustomActionEnterMapListener::OnActionCompleted.Count(), before + 1);
  CustomActionEnterMapListener::CallOnActionCompleted("bridge");
  Step();
  EXPECT_FALSE(done);
  CustomActionEnterMapListener::CallOnActionCompleted("gate");
  Step();
  EXPECT_EQ(CustomActionEnterMapListener::OnActionCompleted.Count(), before + 1);
  CustomActionEnterMapListener::CallOnActionCompleted("bridge");
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(CustomActionEnterMapListener::OnActionCompleted.Count(), before);

  listener->StartRoutine(listener->PlayProgrammedEvents({first}, {}));
  Destroy(listener->sceneObject);
  Step();
  EXPECT_EQ(CustomActionEnterMapListener::OnActionCompleted.Count(), before);
}

}  // namespace
}  // namespace quillmoor
