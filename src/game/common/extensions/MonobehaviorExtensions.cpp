/*
 * Runs callbacks after some frames, after some seconds or once a condition holds, by starting
 * routines on a host component. The awaitable versions are built on the callback ones: each
 * creates an operation, hands its completing callback to the routine and returns the task which
 * that callback ends.
 */
#include "game/common/extensions/MonobehaviorExtensions.h"

namespace quillmoor {

namespace {

/// Turns a routine's callback into a task.
class CoroutineAsyncOperation {
 public:
  // The callback captures the source and not the operation, which is a local of the Await methods
  // and is gone by the time the routine completes. This relies on copies of a source sharing one
  // state.
  Action<> MarkComplete() const {
    return [source = _source] { source.SetResult(); };
  }
  Task<> AsTask() const { return _source.AsTask(); }

 private:
  TaskSource<> _source;
};

}  // namespace

Task<> MonobehaviorExtensions::AwaitFrames(Ref<Component> host, int numberOfFramesToAwait) {
  const CoroutineAsyncOperation operation;
  ExecuteOnXFrames(host, numberOfFramesToAwait, operation.MarkComplete());
  return operation.AsTask();
}

Task<> MonobehaviorExtensions::AwaitForSeconds(Ref<Component> host, float seconds) {
  const CoroutineAsyncOperation operation;
  ExecuteAfterSeconds(host, seconds, operation.MarkComplete());
  return operation.AsTask();
}

Task<> MonobehaviorExtensions::AwaitUntil(Ref<Component> host, std::function<bool()> trigger) {
  const CoroutineAsyncOperation operation;
  ExecuteWhen(host, std::move(trigger), operation.MarkComplete());
  return operation.AsTask();
}

RoutineHandle MonobehaviorExtensions::ExecuteOnNextFrame(Ref<Component> host, Action<> callback) {
  // One frame here means the end of the next frame, not its start.
  return ExecuteOnXFrames(host, 1, std::move(callback));
}

RoutineHandle MonobehaviorExtensions::ExecuteOnXFrames(Ref<Component> host, int frames,
                                                       Action<> callback) {
  return host->StartRoutine(ExecuteOnNextFrameCoroutine(frames, std::move(callback)));
}

RoutineHandle MonobehaviorExtensions::ExecuteAfterSeconds(Ref<Component> host, float seconds,
                                                          Action<> callback) {
  return host->StartRoutine(ExecuteAfterSecondsCoroutine(seconds, std::move(callback)));
}

RoutineHandle MonobehaviorExtensions::ExecuteWhen(Ref<Component> host,
                                                  std::function<bool()> trigger,
                                                  Action<> callback) {
  return host->StartRoutine(ExecuteWhenCoroutine(std::move(trigger), std::move(callback)));
}

Routine MonobehaviorExtensions::ExecuteOnNextFrameCoroutine(int frames, Action<> callback) {
  // The loop includes zero, so a count of 0 waits for one end of frame, 1 for two, and -1 for
  // none.
  for (; frames >= 0; --frames) co_await EndOfFrame();
  if (callback) callback();
}

Routine MonobehaviorExtensions::ExecuteAfterSecondsCoroutine(float seconds, Action<> callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

Routine MonobehaviorExtensions::ExecuteWhenCoroutine(std::function<bool()> trigger,
                                                     Action<> callback) {
  // The wait comes before the question, so a trigger that already holds still costs a frame. The
  // trigger must be callable, whereas the callback may be empty.
  do {
    co_await NextFrame();
  } while (!trigger());
  if (callback) callback();
}

}  // namespace quillmoor
