/*
 * Measures a trigger pass over a square of still boxes with 16 trigger volumes among them, for two
 * board sizes and for none, one or all of the volumes moving.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/TriggerPass.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A square of resting tiles under 16 volumes, of which some move every frame.
void TriggerFrame(benchmark::State& state) {
  const int side = int(state.range(0)), moving = int(state.range(1));
  const Ref<Transform> root = SceneObject::Create("Board")->transform;
  const auto addBox = [&](int x, int y) {
    const auto box = SceneObject::Create("Box", root)->AddComponent<BoxCollider>();
    box->transform->SetPosition({x, y, 0});
    box->size = {0.9f, 0.9f, 0.2f};
    return box;
  };
  for (int i = 0; i < side * side; ++i) addBox(i % side, i / side);
  std::vector<Ref<BoxCollider>> volumes;
  // The volumes stand on every second tile, from 0 to 6 on both axes: volume 5 is at (2, 2).
  for (int i = 0; i < 16; ++i) volumes.emplace_back(addBox(i % 4 * 2, i / 4 * 2))->isTrigger = true;
  // The first pass finds the initial overlaps, so they do not count as tests of the measured
  // passes.
  TriggerPass::RunAll();

  const uint64_t testsBefore = TriggerPass::TestCount();
  float step = 0.3f;
  for (auto _ : state) {
    for (int i = 0; i < moving; ++i) volumes[i]->transform->Translate({step, 0, 0});
    // Turning the step keeps the volumes from drifting away. Boxes 0.9 wide leave gaps of 0.1, so
    // each shift of 0.3 starts or ends an overlap with the tile to the right.
    step = -step;
    TriggerPass::RunAll();
  }
  state.counters["exact tests"] = {double(TriggerPass::TestCount() - testsBefore),
                                   benchmark::Counter::kAvgIterations};
  DestroyImmediate(root->sceneObject);
}
BENCHMARK(TriggerFrame)->ArgsProduct({{12, 24}, {0, 1, 16}})->ArgNames({"side", "moving"});

}  // namespace
}  // namespace engine
