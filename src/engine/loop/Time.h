#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. They move only when a frame is stepped.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long, so that a hitch cannot skip a short clip.
  static constexpr float kMaxDeltaTime = 0.1f;

  /// Game time since start. Inside a fixed step this and `DeltaTime` are the step's.
  static float Now();
  static float DeltaTime();
  static float SmoothDeltaTime();
  static float UnscaledNow();
  static float UnscaledDeltaTime();
  /// The game time of the latest fixed step.
  static float FixedNow();
  static float FixedDeltaTime() { return kFixedStep; }
  static float SinceSceneLoad();
  static int FrameCount();

  /// Full precision, for deadlines in long runs.
  static double PreciseNow();
  static double PreciseUnscaledNow();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class FrameLoop;
  friend class Scenes;

  static void BeginFrame(double realSeconds);
  static bool BeginFixedStep();
  static void MarkSceneLoad();
};

}  // namespace engine
