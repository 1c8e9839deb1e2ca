/*
 * Runs one frame as a fixed sequence of clocks, posted calls, lifecycle hooks, fibers and
 * registered systems. FrameSystem constructors fill a list per phase, and Step and Shutdown walk
 * those lists. Only the posted queue is guarded by a mutex.
 */
#include "engine/loop/FrameLoop.h"

#include <mutex>

#include "engine/async/Fiber.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

using detail::Fiber;

struct System {
  int order;
  std::string_view name;
  void (*step)();
};

struct Loop {
  std::vector<System> systems[static_cast<int>(Phase::Shutdown) + 1];
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
};

// Built on first use, so FrameSystem objects in any file can register during static
// initialisation, and never destroyed, so it outlasts other statics.
Loop& TheLoop() {
  static auto* loop = new Loop;
  return *loop;
}

void RunSystems(Phase phase) {
  for (const System& system : TheLoop().systems[static_cast<int>(phase)]) {
    Guarded(system.name, system.step);
  }
}

// Empties the queue under the lock but leaves the calls to run outside it, so an action may itself
// call Post; that call waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
  std::lock_guard lock(TheLoop().postedMutex);
  return std::exchange(TheLoop().posted, {});
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, const char* name, void (*step)(), int order) {
  auto& systems = TheLoop().systems[static_cast<int>(phase)];
  systems.push_back({order, name, step});
  // Static constructors in different files run in no fixed order, so sorting is what makes the
  // sequence repeatable.
  std::ranges::sort(systems, {}, [](const System& s) { return std::pair(s.order, s.name); });
}

void FrameLoop::Post(std::function<void()> action) {
  std::lock_guard lock(TheLoop().postedMutex);
  TheLoop().posted.push_back(std::move(action));
}

void FrameLoop::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  WallClock::Tick(realSeconds);

  const auto posted = TakePosted();
  Guarded("loading a scene", &Scenes::FinishLoads);
  for (const auto& action : posted) Guarded("a posted call", action);
  RunSystems(Phase::Io);
  RunSystems(Phase::Input);

  Lifecycle::RunStarts();
  while (Time::BeginFixedStep()) {
    Lifecycle::Run(Lifecycle::Hook::FixedUpdate);
    RunSystems(Phase::FixedStep);
    Fiber::Run(Fiber::Pass::FixedStep);
  }

  Lifecycle::Run(Lifecycle::Hook::Update);
  Fiber::Run(Fiber::Pass::Frame);
  RunSystems(Phase::Tweens);
  RunSystems(Phase::Animation);
  Lifecycle::Run(Lifecycle::Hook::LateUpdate);
  RunSystems(Phase::Late);
  RunSystems(Phase::Triggers);

  // A second pass, so that starts that came due during the updates run before layout and drawing.
  Lifecycle::RunStarts();
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);
  Fiber::Run(Fiber::Pass::EndOfFrame);

  Lifecycle::DestroyDoomed();
  Fiber::DiscardDropped();
  Lifecycle::Collect();
  Scenes::AfterCollection();
  RunSystems(Phase::Audio);
}

void FrameLoop::Shutdown() {
  Scenes::CloseAll();
  RunSystems(Phase::Shutdown);
  // Drops the waiting calls without running them, including those posted by the shutdown systems
  // just above.
  TakePosted();
  Fiber::StopAll();
  Lifecycle::CollectSoon();
  Lifecycle::Collect();
}

}  // namespace engine
