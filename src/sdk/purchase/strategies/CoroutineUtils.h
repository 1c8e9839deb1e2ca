#pragma once

#include <functional>

#include "engine/Engine.h"

namespace sdk::storekit {

/// Runs the store SDK's delayed and repeated work on a hidden scene object of its own, in game
/// time, on the main thread.
class CoroutineUtils : public engine::Component {
  ENGINE_TYPE(CoroutineUtils, Component)

 public:
  static constexpr const char* GameObjectName = "[Storekit] CoroutineUtils";

  /// Made at first use, and again if its object was destroyed.
  static engine::Ref<CoroutineUtils> Instance();
  /// Runs the routine to its first wait.
  static engine::RoutineHandle Run(engine::Routine routine);
  static engine::RoutineHandle AfterDelay(double delayInSeconds, std::function<void()> action);
  static engine::RoutineHandle Interval(double interval, double firstDelay,
                                        std::function<void()> action);
  static void Stop(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace sdk::storekit
