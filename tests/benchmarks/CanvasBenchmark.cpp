#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Ui.h"

namespace engine::benchmarks {
namespace {

/// A frame of the kit's showcase with its triangles collected. Both counts must be 0.
void UnchangedCanvas(benchmark::State& state) {
  const Ref<SceneObject> showcase = Instantiate(Assets::Get<SceneObject>("KitShowcase"));
  const auto frame = [] {
    FrameLoop::Step();
    return Graphics::MeasureFrame();
  };
  state.counters["drawCalls"] = frame().drawCalls;
  const int rebuilds = Layout::RebuildCount();
  const int shapings = ShapedText::ShapeCount();
  for (auto _ : state) frame();
  state.counters["layouts"] = Layout::RebuildCount() - rebuilds;
  state.counters["shapings"] = ShapedText::ShapeCount() - shapings;
  DestroyImmediate(showcase);
}
BENCHMARK(UnchangedCanvas);

}  // namespace
}  // namespace engine::benchmarks
