#pragma once

#include <functional>

namespace engine {

/// A moment that a routine or task can `co_await`.
struct Wait {
  enum class Kind { None, Frames, EndOfFrame, FixedStep, Seconds, RealSeconds, Until };

  Kind kind = Kind::None;
  double amount = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
/// The end of this frame, after drawing; of the next one when awaited during that phase.
Wait EndOfFrame();
Wait FixedStep();
/// Game time, which follows the time scale. Takes at least one frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Asked at once, then every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

}  // namespace engine
