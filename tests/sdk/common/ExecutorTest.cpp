/*
 * Checks the futures and the executor that runs jobs and timers frame by frame. Tests settle the
 * futures from Pending by hand, or queue work and advance frames with Step, so the order of events
 * is under their control. Note builds actions that append to a shared list, and that list is then
 * compared with the expected order. The last tests cover work that begins outside the frame loop:
 * a system timer and replies from native code.
 */
#include "engine/loop/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/device/NativeBridge.h"
#include "sdk/SdkTest.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/executor/NativeExecutor.h"
#include "sdk/common/executor/SystemTimerTask.h"
#include "sdk/common/executor/ToAsync.h"

namespace sdk {

namespace {

using testing::ElementsAre;

class SdkExecutor : public SdkTest {
 protected:
  SdkExecutor() { Start(); }

  Action Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  static ISettableFuture<int> Pending() { return Executor()->CreateSettableFuture<int>(); }

  std::vector<std::string> events;
};

TEST_F(SdkExecutor, FirstCompletionWinsAndChainsFlatten) {
  const auto source = Pending(), inner = Pending();
  // With 2 from the source the first step gives 3, and the inner future's 5 makes it 15. The
  // result stays open until the inner future completes, although the source is done.
  const auto result = source.Then([](int n) { return n + 1; }).Then([inner](int n) {
    return inner.Then([n](int m) { return n * m; });
  });
  EXPECT_THROW(result.Get(0), TimeoutException);
  source.SetValue(2);
  // The future already has its value, so this late failure must change nothing.
  source.SetException(Exception("late"));
  EXPECT_FALSE(result.IsDone());
  inner.SetValue(5);
  EXPECT_EQ(result.Get(0), 15);
  // A continuation that returns an empty future must fail the chain, or its waiters would never be
  // released.
  EXPECT_TRUE(source.Then([] { return IFuture<int>(); }).Exception().Is<NullReferenceException>());
}

// The order of registration is deliberately mixed. Catch handlers run first and each sees the
// failure left by the one before, then the continuation receives "second", and the Finally actions
// come last. The "bad" thrown there is logged and neither replaces the failure nor stops the next
// action.
TEST_F(SdkExecutor, HandlersRunBeforeContinuationsAndMayReplaceTheFailure) {
  ExpectError("Failed executing Finally action for a future: bad");
  const auto source = Pending();
  source.Finally([] { throw Exception("bad"); });
  source.Finally(Note("finally"));
  source.Then(Note("skipped")).Catch([&](const Error& error) {
    events.push_back("next " + error.Message());
  });
  source.Catch([](const Error&) { throw Exception("second"); });
  source.Catch([&](const Error& error) { events.push_back(error.Message()); });
  source.SetException(Exception("first"));
  EXPECT_THAT(events, ElementsAre("second", "next second", "finally"));
  EXPECT_EQ(Thrown([&] { source.Then(Note("skipped"), true).Get(0); }), "second");
}

// The handler returning 7 resets the source to its default 0, not to 7, so the continuation added
// afterwards computes 0 + 1 = 1. The one added before the handlers still receives the
// cancellation, and the handler returning a future leaves the source alone.
TEST_F(SdkExecutor, OnlyARecoveryWithAValueClearsItsSource) {
  const auto source = Pending();
  const auto before = source.Then([] {});
  const auto withFuture =
      source.Catch([](const Error&) { return CompletedFuture(*Executor(), 9); });
  const auto withValue = source.Catch([](const Error&) { return 7; });
  const auto after = source.Then([](int n) { return n + 1; });
  source.Cancel();
  EXPECT_TRUE(before.Exception().Is<FutureCancelledException>());
  EXPECT_THAT((std::vector{withFuture.Get(0), withValue.Get(0), after.Get(0), source.Get(0)}),
              ElementsAre(9, 7, 1, 0));
}

TEST_F(SdkExecutor, FinishedAndAbandonedChainsReleaseTheirClosures) {
  const auto token = std::make_shared<int>();
  // This chain is dropped without ever completing; its closures must go with it.
  Pending().Then([token] { return Pending(); }).Catch([token](const Error&) { return 1; });
  const auto kept = Pending();
  // The continuation holds the very future that stores it. Unless completion discards it, the two
  // keep each other alive and the count stays above 1.
  kept.Then([token, kept] {});
  kept.SetValue(1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(SdkExecutor, CombinesFutures) {
  const auto a = Pending(), b = Pending(), c = Pending();
  const auto all = AllOf<int>(*Executor(), {a, b, c});
  const auto sum = Fold<int>(a, c, std::plus());
  const engine::Task<int> task = ToAsync<int>(a);
  OnComplete<int>(a, Note("a"));
  OnComplete<int>(b, Note("b"));
  c.SetValue(3);
  b.SetException(Exception("no"));
  // One failure does not end the wait, because a is still open.
  EXPECT_FALSE(all.IsDone());
  a.SetValue(1);
  const Error error = all.Exception();
  // The values are in order of completion, c before a, not in the order of the argument list.
  EXPECT_THAT(error.As<FutureCollectorException<int>>()->value.completed, ElementsAre(3, 1));
  EXPECT_THAT(events, ElementsAre("b", "a"));
  EXPECT_EQ(sum.Value(), 4);
  EXPECT_EQ(task.Result(), 1);
  EXPECT_EQ(ChainCatch<int>(*Executor(), b, 5).Value(), 5);
  // With no futures to try, the fallback function supplies the value.
  EXPECT_EQ(ChainCatch<int>(*Executor(), {}, [] { return 6; }).Value(), 6);
  EXPECT_EQ(AllOf<void>(*Executor(), {a, c}).Get(0).completed, 2);
}

TEST_F(SdkExecutor, JobsPrecedeTimersAndNestedJobsWaitAFrame) {
  Executor()->Execute(1, Note("timer 1"));
  Executor()->Execute(1, Note("timer 2"));
  Executor()->Execute([&] {
    events.push_back("job");
    // Work queued from inside a job waits for the next frame, so a job that keeps queueing itself
    // cannot hold up the current one.
    Executor()->Execute(Note("nested"));
  });
  Step();
  EXPECT_THAT(events, ElementsAre("job", "timer 1", "timer 2"));
  Step();
  EXPECT_EQ(events.back(), "nested");
}

TEST_F(SdkExecutor, TimersSurviveASceneChangeAndAPause) {
  AddContent(R"({"scene": "Elsewhere"})");
  Executor()->Execute(5000, Note("due"));
  engine::Scenes::Load("Elsewhere");
  Step(3);
  engine::Application::SetPaused(true);
  // The clock passes the five seconds while the application is paused. Resuming alone runs
  // nothing; the timer fires in the next frame.
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(10));
  engine::Application::SetPaused(false);
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_THAT(events, ElementsAre("due"));
}

TEST_F(SdkExecutor, CancellingStopsEveryFormOfWork) {
  Executor()->Execute(Note("job")).Cancel();
  Executor()->Execute(10, Note("timer")).Cancel();
  Executor()
      ->Execute(10, [&] { return CompletedFuture(*Executor()).Then(Note("chained")); })
      .Cancel();
  // Adding the current time to this delay would exceed the 64-bit range, and a wrapped due time
  // would lie in the past and fire at once.
  Executor()->Execute(INT64_MAX, Note("never"));
  Step(10);
  EXPECT_TRUE(events.empty());
}

TEST_F(SdkExecutor, ProcessesOnlyEveryNthFrame) {
  // Starts again with a different setting, as the constructor has already started with the usual
  // one.
  Start(Settings().FramesPerThreadCheck(3));
  const auto job = Executor()->Execute([] {});
  Step(2);
  EXPECT_FALSE(job.IsDone());
  Step();
  EXPECT_TRUE(job.IsDone());
}

TEST_F(SdkExecutor, SystemTimerHandsItsActionToTheExecutor) {
  SystemTimerTask task(Note("fired"), 1, Executor());
  task.Start();
  // The timer runs on real time, so each round sleeps a millisecond and then steps a frame to let
  // the executor run the action. The limit ends the test if it never fires.
  for (int i = 0; i < 5000 && events.empty(); ++i, Step())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_THAT(events, ElementsAre("fired"));
  EXPECT_FALSE(task.Enabled());
}

TEST_F(SdkExecutor, MatchesNativeRepliesByKey) {
  const auto reply = [](std::string tail) {
    return Finish(
        Injector()->NativeExecutor.Value()->ExecuteAsync(500, [&](const std::string& key) {
          platform::NativeBridge::SendMessage("Orvane.CommonSdk", "ReceiveNativeMessage",
                                              key + tail);
        }));
  };
  ExpectError("Improperly formatted message from native code: ");
  // The text after the key is a status and a payload: 0 succeeds, 1 fails with the payload as
  // message. Only the first colons separate, so "a:b" arrives whole.
  EXPECT_EQ(reply(":0:a:b").Value(), "a:b");
  EXPECT_EQ(reply(":1:refused").Exception().Message(), "refused");
  // An unknown status or a message of several lines settles nothing, so the request ends by its
  // timeout.
  EXPECT_EQ(reply(":2:x").Exception().Message(), "The native request timed out!");
  EXPECT_EQ(reply(":0:a\nother:0:b").Exception().Message(), "The native request timed out!");
}

}  // namespace

}  // namespace sdk
