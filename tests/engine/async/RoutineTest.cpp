/*
 * Runs coroutines of two kinds frame by frame. Routines belong to a component and wait for frames
 * or time; tasks wait for a result and continue inside the call that provides it. The tests record
 * what ran in a list of notes or a counter, then check order, frame counts, errors and when the
 * objects involved are freed.
 */
#include "engine/reflect/Enum.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  Routine WaitThenNote(Wait wait, int note) {
    co_await wait;
    notes.push_back(note);
  }
  Routine Nest(Routine child, int note) {
    co_await std::move(child);
    notes.push_back(note);
  }
  // Steps before its first wait, so one step happens as the routine starts, ahead of any frame.
  Routine Repeat(Wait wait, Action<> step) {
    for (;;) {
      step();
      co_await wait;
    }
  }

  Ref<Probe> host = Make<Probe>();
  std::vector<int> notes;
};

TEST_F(RoutineTest, EachWaitTakesItsFrames) {
  // Frames last 1/60 s here, so 0.1 s takes 6 and 0.5 s takes 30. Seconds(0) still costs a frame,
  // while Frames(0) and a condition already true cost none.
  const std::pair<Wait, int> cases[] = {
      {NextFrame(), 1},  {Frames(3), 3},         {Seconds(0), 1}, {Seconds(0.1f), 6},
      {EndOfFrame(), 1}, {RealSeconds(0.5), 30}, {Frames(0), 0},  {Until([] { return true; }), 0}};
  for (const auto& [wait, expected] : cases) {
    const RoutineHandle routine = host->StartRoutine(WaitThenNote(wait, 0));
    int frames = 0;
    for (; routine; ++frames) Step();
    EXPECT_EQ(frames, expected) << EnumName(wait.kind) << " " << wait.amount;
  }
}

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
  Time::SetScale(0);
  host->StartRoutine(WaitThenNote(Seconds(0.1), 1));
  host->StartRoutine(WaitThenNote(FixedStep(), 2));
  host->StartRoutine(WaitThenNote(RealSeconds(0.1), 3));
  StepSeconds(1);
  EXPECT_THAT(notes, ElementsAre(3));
}

// Both waits end on frame 12. The parent's 2 comes before 3 because it resumes as soon as its
// child ends, not a frame later.
TEST_F(RoutineTest, RoutinesResumeInStartOrderAndParentsInTheSameFrame) {
  host->StartRoutine(Nest(WaitThenNote(Seconds(0.2), 1), 2));
  host->StartRoutine(WaitThenNote(Seconds(0.2), 3));
  Step(12);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, AnEndOfFrameLoopRunsOnceAFrame) {
  host->StartRoutine(Repeat(EndOfFrame(), [&] { host->Add(1); }));
  Step(3);
  // One step at the start and one for each of the three frames.
  EXPECT_EQ(host->count, 4);
}

TEST_F(RoutineTest, ARoutineCanEndItselfOrItsHost) {
  const Action<Ref<Probe>> endings[] = {[](Ref<Probe> p) { p->StopAllRoutines(); },
                                        [](Ref<Probe> p) { p->sceneObject->SetActive(false); },
                                        [](Ref<Probe> p) { DestroyImmediate(p->sceneObject); }};
  for (const auto& end : endings) {
    const auto probe = Make<Probe>();
    // The second step ends the routine from within itself. The parent would note 9 if the child
    // seemed merely finished, so the notes must stay empty.
    probe->StartRoutine(
        Nest(Repeat(NextFrame(), [&] { ++probe->count == 2 ? end(probe) : void(); }), 9));
    Step(5);
    EXPECT_EQ(probe->count, 2);
  }
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsRoutine) {
  ExpectError("broken (in a routine of Probe)");
  host->StartRoutine(Nest(Repeat(NextFrame(), [] { throw std::runtime_error("broken"); }), 1));
  host->StartRoutine(WaitThenNote(NextFrame(), 2));
  Step();
  EXPECT_THAT(notes, ElementsAre(2));
}

// Destroying the owner cancels its call; a call with a null owner has nothing to lapse with.
TEST_F(RoutineTest, ADelayedCallLapsesWithItsOwner) {
  CallAfter(host, Seconds(0.1), [&] { notes.push_back(1); });
  CallAfter(nullptr, Seconds(0.1), [&] { notes.push_back(2); });
  Destroy(host);
  StepSeconds(1);
  EXPECT_THAT(notes, ElementsAre(2));
}

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

/// A free coroutine pins its first parameter just as a member pins its object.
Task<std::string> NameAfter(Probe& probe, Task<> signal) {
  co_await signal;
  co_return probe.Name();
}

TEST_F(RoutineTest, TasksContinueInsideTheCallThatCompletesThem) {
  EXPECT_EQ(Doubled(CompletedTask(2)).Result(), 4);
  const TaskSource<int> source;
  const Task<int> task = Doubled(Doubled(source.AsTask()));
  EXPECT_FALSE(task.IsDone());
  source.SetResult(3);
  // A second result is ignored: the 3 stands, doubled twice to 12.
  source.SetResult(100);
  EXPECT_EQ(task.Result(), 12);
}

TEST_F(RoutineTest, ATasksErrorReachesItsAwaiterOrElseTheLog) {
  ExpectError("lost (in a task that nobody awaited)");
  const TaskSource<int> seen, unseen;
  const Task<int> task = Doubled(seen.AsTask());
  seen.SetError(std::make_exception_ptr(std::runtime_error("seen")));
  // Asking for the result rethrows the error and counts as having seen it, so only "lost" is
  // logged.
  EXPECT_THROW(task.Result(), std::runtime_error);
  Doubled(unseen.AsTask());
  unseen.SetError(std::make_exception_ptr(std::runtime_error("lost")));
}

TEST_F(RoutineTest, ATaskOutlivesItsSceneAndThenLetsGo) {
  AddContent(R"({"scene": "Next"})");
  const TaskSource<> signal;
  const Task<std::string> name = NameAfter(*host, signal.AsTask());
  // Enough changes of scene to have the host's old scene collected, yet the waiting task must keep
  // the probe readable.
  for (int load = 0; load < 3; ++load) {
    Scenes::Load("Next");
    Step();
  }
  signal.SetResult();
  EXPECT_EQ(name.Result(), "Test");
  // With the task done, nothing pins the probe, and a little over a minute of frames is enough to
  // free it.
  StepSeconds(61);
  EXPECT_FALSE(host.IsReadable());
}

TEST_F(RoutineTest, ATaskThatCanNeverResumeIsFreed) {
  // Held in an optional so that the test can destroy the source, after which nothing can resume
  // the waiting task.
  std::optional<TaskSource<>> signal(std::in_place);
  NameAfter(*host, signal->AsTask());
  signal.reset();
  Destroy(host->sceneObject);
  StepSeconds(61);
  EXPECT_FALSE(host.IsReadable());
}

}  // namespace
}  // namespace engine::test
