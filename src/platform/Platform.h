#pragma once

#include <functional>

namespace platform {

/// The platform layer's link to the frame loop: everything that completes outside the game reaches
/// it from here, on the main thread, at the start of a frame.
class Platform {
 public:
  /// Runs `action` after `frames` frames, in posting order. Safe from any thread.
  static void Post(std::function<void()> action, int frames = 1);
  /// One frame's deliveries. The engine calls it; a test without an engine may call it itself.
  static void Update();
  /// Forgets pending work, routes and whatever was read from the data folder, as a restart would.
  static void Reset();
};

}  // namespace platform
