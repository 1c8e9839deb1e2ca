#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/shared/GameHost.h"
#include "engine/math/Math.h"
#include "engine/window/OffscreenDisplay.h"

namespace apps {

/// The real game with no window, on a fixed step. The settings "seed", "clock.start" and
/// "clock.zone" and the input decide a run completely.
class HeadlessGame {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit HeadlessGame(std::string_view scene = GameHost::kFirstScene);

  /// While the game is paused only the wall clock moves.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// False when the condition did not come to hold within that much game time.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
  /// With no limit of its own, for a condition that sets one.
  void StepUntilWithoutLimit(const std::function<bool()>& condition);

  // These go through the real input, and step until the game has seen all of it.
  void Tap(engine::Vec2 screenPoint);
  void Swipe(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
  void PressBack();
  void DeliverInput();

  /// Lets captures and render textures have pixels from now on. Throws without a graphics driver.
  void OpenDisplay();
  /// Draws every frame from now on; otherwise only screenshots are drawn.
  void DrawEveryFrame();
  /// Throws when the file cannot be written.
  void Screenshot(const std::string& pngFile);

  /// In milliseconds, from the start to the end of each frame, and of the main thread's processor
  /// time in it. Within one call that steps, a frame starts where the one before it ended. `ends`
  /// gives each frame's end in seconds of the monotonic clock, which a profiler's samples can be
  /// matched against.
  struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> mainThread;
    std::vector<double> ends;
  };
  /// From now on notes the times of each frame.
  void TimeFrames() { _frameTimes.emplace(); }
  /// What was noted since the last call.
  FrameTimes TakeFrameTimes();
  /// Called after each frame that is timed, with its wall and main thread times; the time that it
  /// takes is left out of both frames' times. Empty to stop.
  void AfterEachTimedFrame(std::function<void(double wall, double mainThread)> observe) {
    _afterFrame = std::move(observe);
  }

 private:
  /// At most `frames`; with a condition, false when it did not come to hold.
  bool StepFrames(int frames, const std::function<bool()>* until);

  std::optional<FrameTimes> _frameTimes;
  std::function<void(double, double)> _afterFrame;
  std::optional<engine::OffscreenDisplay> _display;
  std::optional<GameHost> _host;
};

}  // namespace apps
