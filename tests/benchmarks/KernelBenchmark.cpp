/*
 * Measures the time and the allocations of a frame over a growing number of scene objects, each
 * with one component that either does nothing or updates and waits in a routine.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/LastingMemory.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"

namespace engine::benchmarks {

class Idler : public Component {
  ENGINE_TYPE(Idler, Component)
};
ENGINE_DESCRIBE(Idler) {}

/// Updates every frame and keeps a routine waiting.
class Worker : public Component {
  ENGINE_TYPE(Worker, Component)

 protected:
  void Start() override { StartRoutine(Tick()); }
  void Update() override { ++_steps; }

 private:
  Routine Tick() {
    for (;;) co_await Seconds(0.25);
  }

  int _steps = 0;
};
ENGINE_DESCRIBE(Worker) {}

template <class T>
void FrameWith(benchmark::State& state) {
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Object")->AddComponent<T>();
  // Two frames pass before counting begins, so one-time work such as Start stays out of the
  // figures.
  FrameLoop::Step();
  FrameLoop::Step();
  int64_t inFrames = 0;
  for (auto _ : state) {
    const int64_t before = LastingMemory::MadeOnThisThread();
    FrameLoop::Step();
    inFrames += LastingMemory::MadeOnThisThread() - before;
  }
  // The sum is divided by the passes: 400 allocations over 100 frames show as 4.
  state.counters["allocations"] = benchmark::Counter(inFrames, benchmark::Counter::kAvgIterations);
  FrameLoop::Shutdown();
}
// The run with no objects gives the cost of an empty frame to compare with.
BENCHMARK(FrameWith<Idler>)->Arg(0)->Arg(10'000);
BENCHMARK(FrameWith<Worker>)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace engine::benchmarks
