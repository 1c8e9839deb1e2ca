/*
 * Builds the plain values that describe a wait; no time is counted until a coroutine awaits one.
 */
#include "engine/async/Wait.h"

namespace engine {

Wait NextFrame() { return Frames(1); }
// A count below 1 becomes None, which ends without suspending; the product avoids a narrowing
// conversion in the braces.
Wait Frames(int count) { return {count > 0 ? Wait::Kind::Frames : Wait::Kind::None, 1.0 * count}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait FixedStep() { return {Wait::Kind::FixedStep}; }
Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

}  // namespace engine
