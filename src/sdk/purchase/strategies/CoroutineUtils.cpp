/*
 * Builds delayed and repeated actions out of coroutines and starts them on one shared component,
 * whose scene object is kept across scenes. Each call wraps its action in a routine and returns
 * the handle that can stop it.
 */
#include "sdk/purchase/strategies/CoroutineUtils.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"

namespace sdk::storekit {

ENGINE_DESCRIBE(CoroutineUtils) {}

namespace {

engine::Routine Delayed(double delay, std::function<void()> action) {
  co_await engine::Seconds(delay);
  action();
}

// With a first delay of 1 and an interval of 5, the action runs at about 1, 6 and 11 seconds. The
// loop has no end of its own, so the caller must keep the handle to stop it.
engine::Routine Repeated(double interval, double firstDelay, std::function<void()> action) {
  co_await engine::Seconds(firstDelay);
  while (true) {
    action();
    co_await engine::Seconds(interval);
  }
}

}  // namespace

engine::Ref<CoroutineUtils> CoroutineUtils::Instance() {
  static engine::Ref<CoroutineUtils> instance;
  if (!instance) {
    const engine::Ref<engine::SceneObject> host = engine::SceneObject::Create(GameObjectName);
    host->KeepAcrossScenes();
    instance = host->AddComponent<CoroutineUtils>();
  }
  return instance;
}

engine::RoutineHandle CoroutineUtils::Run(engine::Routine routine) {
  return Instance()->StartRoutine(std::move(routine));
}

engine::RoutineHandle CoroutineUtils::AfterDelay(double delayInSeconds,
                                                 std::function<void()> action) {
  return Run(Delayed(delayInSeconds, std::move(action)));
}

engine::RoutineHandle CoroutineUtils::Interval(double interval, double firstDelay,
                                               std::function<void()> action) {
  return Run(Repeated(interval, firstDelay, std::move(action)));
}

}  // namespace sdk::storekit
