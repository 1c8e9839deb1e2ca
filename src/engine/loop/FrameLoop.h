#pragma once

#include <functional>

namespace engine {

/// Where a system joins the frame, in the order of the frame. See docs/architecture.md.
enum class Phase {
  Io,         ///< Posted calls, finished loads and requests.
  Input,      ///< Then pending `Start` hooks.
  FixedStep,  ///< Once for each fixed step, after the `FixedUpdate` hooks.
  Tweens,     ///< After the `Update` hooks and the routines.
  Animation,  ///< Animators and timelines.
  Late,       ///< After the `LateUpdate` hooks: particles, trails, virtual cameras.
  Triggers,
  Layout,
  Draw,  ///< Then end-of-frame routines and deferred destruction.
  Audio,
  Shutdown,  ///< Not part of a frame: once, after the scenes are gone.
};

/// Adds a system to every frame, from its own file:
/// `const FrameSystem kTweens(Phase::Tweens, "tweens", &StepTweens);`
/// Systems of a phase run by `order`, then by name.
class FrameSystem {
 public:
  FrameSystem(Phase phase, const char* name, void (*step)(), int order = 0);
};

/// Runs frames. The game steps it by the real clock, the harness and the tests by a fixed one.
class FrameLoop {
 public:
  static void Step(double realSeconds = 1.0 / 60);

  /// Runs `action` on the main thread at the start of a later frame. Callable from any thread.
  static void Post(std::function<void()> action);

  /// Destroys every scene and ends all routines and tasks.
  static void Shutdown();
};

}  // namespace engine
