/*
 * Keeps scaled, real and fixed-step time in one struct. Each frame calls BeginFrame once, then
 * BeginFixedStep until it returns false; in between, Now and DeltaTime answer with fixed time, so
 * the same code works in both kinds of update.
 */
#include "engine/loop/Time.h"

#include <algorithm>

#include "engine/loop/FrameLoop.h"

namespace engine {
namespace {

struct Clocks {
  double now = 0, unscaledNow = 0, sceneLoadedAt = 0;
  float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
  int64_t fixedSteps = 0;
  int frames = 0;
  bool inFixedStep = false;
};
constinit Clocks clocks;

// Multiplied from the step count, not summed, so rounding errors do not pile up.
double FixedTimeAt(int64_t steps) { return steps * 0.02; }

/// Whatever runs after a game starts its clocks afresh, at the normal speed.
const FrameSystem kNewClocks(Phase::Shutdown, "time", [] { clocks = {}; });

}  // namespace

float Time::Now() { return clocks.inFixedStep ? FixedNow() : static_cast<float>(clocks.now); }
float Time::DeltaTime() { return clocks.inFixedStep ? kFixedStep : clocks.delta; }
float Time::SmoothDeltaTime() { return clocks.smoothDelta * clocks.scale; }
float Time::UnscaledNow() { return static_cast<float>(clocks.unscaledNow); }
float Time::UnscaledDeltaTime() { return clocks.unscaledDelta; }
float Time::FixedNow() { return static_cast<float>(FixedTimeAt(clocks.fixedSteps)); }
float Time::SinceSceneLoad() { return static_cast<float>(clocks.now - clocks.sceneLoadedAt); }
int Time::FrameCount() { return clocks.frames; }
double Time::PreciseNow() { return clocks.now; }
double Time::PreciseUnscaledNow() { return clocks.unscaledNow; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::clamp(scale, 0.f, 100.f); }

void Time::BeginFrame(double realSeconds) {
  const double clamped = std::clamp<double>(realSeconds, 0, kMaxDeltaTime);
  // Takes the whole elapsed time, while the scaled clock and the deltas use the clamped one, so a
  // long stall moves only this clock by its full length.
  clocks.unscaledNow += std::max(realSeconds, 0.0);
  clocks.now += clamped * clocks.scale;
  clocks.unscaledDelta = static_cast<float>(clamped);
  clocks.delta = static_cast<float>(clamped * clocks.scale);
  // The first frame sets the average outright; later ones move it a fifth of the way, as from 0.02
  // towards 0.03 gives 0.022.
  const float weight = clocks.frames == 0 ? 1 : 0.2f;
  clocks.smoothDelta += (clocks.unscaledDelta - clocks.smoothDelta) * weight;
  ++clocks.frames;
}

bool Time::BeginFixedStep() {
  // With `now` at 0.05 and no steps taken, 0.02 and 0.04 are due and 0.06 is not, so two steps run
  // and the rest carries over. The small margin absorbs rounding.
  clocks.inFixedStep = FixedTimeAt(clocks.fixedSteps + 1) <= clocks.now + 1e-9;
  if (clocks.inFixedStep) ++clocks.fixedSteps;
  return clocks.inFixedStep;
}

void Time::MarkSceneLoad() { clocks.sceneLoadedAt = clocks.now; }

}  // namespace engine
