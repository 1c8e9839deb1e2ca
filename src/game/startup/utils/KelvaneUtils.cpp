/*
 * Runs delayed calls as routines with one of two owners: the `DoAfter` methods use the helper's
 * own object and do nothing when there is none, while `Invoke` and `InvokeRepeating` tie the
 * routine to the caller. Calls in game time also go through `Schedule` into `pendingCalls`, the
 * list that `CancelInvoke` searches. `SaveAndStopTime` and `ResumeTime` are a pair that shares
 * `savedTimeScale`.
 */
#include "game/startup/utils/KelvaneUtils.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/MonobehaviorExtensions.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

/// A call in game time that can still be cancelled.
struct PendingCall {
  Ref<Component> caller;
  KelvaneUtils::TaskDelegate task;
  RoutineHandle routine;
};

std::vector<PendingCall> pendingCalls;

void Schedule(Ref<Component> caller, const KelvaneUtils::TaskDelegate& task, Routine routine) {
  // Entries whose routine has ended are dropped here, at the next scheduling, which keeps the list
  // from growing with every call.
  std::erase_if(pendingCalls, [](const PendingCall& call) { return !call.routine; });
  pendingCalls.push_back({caller, task, StartRoutineFor(caller, std::move(routine))});
}

Routine CallAfterFrames(int frames, Action<> callback) {
  for (; frames > 0; --frames) co_await NextFrame();
  if (callback) callback();
}

Routine CallInRealTime(KelvaneUtils::TaskDelegate task, float time) {
  // Adds the frame's time before waiting. With a `time` of 0.05 and frames of 0.02 seconds,
  // `elapsed` goes 0.02, 0.04, 0.06, so the task runs after three waits. A `time` of 0 or less
  // runs it without waiting.
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::UnscaledDeltaTime();
    co_await EndOfFrame();
  }
  task();
}

Routine CallRepeatedly(KelvaneUtils::TaskDelegate task, float time, float repeatRate) {
  co_await Seconds(time);
  // Has no end of its own: it runs until the routine is stopped.
  while (true) {
    task();
    co_await Seconds(repeatRate);
  }
}

}  // namespace

ENGINE_DESCRIBE(KelvaneUtils) {}

void KelvaneUtils::DoAfterFrames(int framesToDelay, Action<> callback) {
  if (const auto host = Instance())
    host->StartRoutine(CallAfterFrames(framesToDelay, std::move(callback)));
}

void KelvaneUtils::DoAfterSeconds(float delay, Action<> callback) {
  if (const auto host = Instance())
    MonobehaviorExtensions::ExecuteAfterSeconds(host, delay, std::move(callback));
}

void KelvaneUtils::SafeDoAfterSeconds(Ref<Component> sender, float delay, Action<> callback) {
  if (callback) DoAfterSeconds(delay, Bind(sender, std::move(callback)));
}

void KelvaneUtils::Invoke(Ref<Component> caller, TaskDelegate task, float time,
                          bool forceRealTime) {
  if (!caller) return;
  // A wait in game time would not end at a scale of 0. The choice is made once, so a call that
  // began in game time stays there even if time stops later.
  if (Time::Scale() > 0 && !forceRealTime) {
    Schedule(caller, task, MonobehaviorExtensions::ExecuteAfterSecondsCoroutine(time, task));
  } else {
    caller->StartRoutine(CallInRealTime(task, time));
  }
}

void KelvaneUtils::InvokeRepeating(Ref<Component> caller, TaskDelegate task, float time,
                                   float repeatRate) {
  if (caller) Schedule(caller, task, CallRepeatedly(task, time, repeatRate));
}

void KelvaneUtils::CancelInvoke(Ref<Component> caller, const TaskDelegate& task) {
  for (const PendingCall& call : pendingCalls) {
    // Stops every matching call, but leaves the entries for `Schedule` to remove, so the list does
    // not change during the loop.
    if (call.caller == caller && call.task == task) call.routine.Stop();
  }
}

Routine KelvaneUtils::WaitUntilWindowReadyAndNavigate(std::string nextWindowId,
                                                      Shared<WindowViewConfiguration> configuration,
                                                      bool checkCurrentPopup) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  while (!windows->isReady() || (checkCurrentPopup && windows->currentPopup)) co_await NextFrame();
  windows->NavigateTo(nextWindowId, configuration);
}

void KelvaneUtils::SaveAndStopTime() {
  Instance()->savedTimeScale = Time::Scale();
  Time::SetScale(0);
}

void KelvaneUtils::ResumeTime() {
  // Taking the value out also resets it, so a second resume without a new save is logged and falls
  // back to a scale of 1.
  const float saved = std::exchange(Instance()->savedTimeScale, kNothingSaved);
  if (saved < 0) Log::Error("No time scale previously saved");
  Time::SetScale(saved < 0 ? 1 : saved);
}

}  // namespace quillmoor
