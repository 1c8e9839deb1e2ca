/*
 * Measures a crowd of sprites in two ways: collecting and batching alone, which must come to one
 * draw call, and whole frames with offscreen output. Both build the crowd under one root, and
 * destroying that root clears it away.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/OffscreenDisplay.h"

namespace engine {
namespace {

/// Two sprites of one atlas in turn, spread over the screen and over several sorting orders.
Ref<SceneObject> MakeCrowd(int count) {
  const Ref<SceneObject> root = SceneObject::Create("Crowd");
  root->AddComponent<Camera>();
  for (int i = 0; i < count; ++i) {
    const auto renderer =
        SceneObject::Create("Sprite", root->transform)->AddComponent<SpriteRenderer>();
    renderer->sprite = Assets::Get<Sprite>(i % 2 ? "Shape_Circle" : "Shape_Rounded");
    // Seven orders against two alternating sprites put both sprites into each order.
    renderer->sortingOrder = i % 7;
    // The grid has 60 columns and 34 rows, 0.28 apart, from (-8.3, -4.6) to (8.22, 4.64). Sprite
    // 60 starts the second row at (-8.3, -4.32). The places repeat after 2,040 sprites, so 20,000
    // lie up to ten deep.
    renderer->transform->SetLocalPosition({i % 60 * 0.28f - 8.3f, i / 60 % 34 * 0.28f - 4.6f, 10});
    renderer->transform->SetLocalScale(kOne * 0.3f);
  }
  return root;
}

void SortAndBatchSprites(benchmark::State& state) {
  const Ref<SceneObject> crowd = MakeCrowd(state.range(0));
  for (auto _ : state) state.counters["draw_calls"] = Graphics::MeasureFrame().drawCalls;
  if (state.counters["draw_calls"] != 1) state.SkipWithError("one atlas must take one draw call");
  DestroyImmediate(crowd);
}
BENCHMARK(SortAndBatchSprites)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void DrawSprites(benchmark::State& state) {
  const OffscreenDisplay display;
  const Ref<SceneObject> crowd = MakeCrowd(state.range(0));
  Graphics::SetOutput(Graphics::Output::Offscreen);
  FrameLoop::Step();
  for (auto _ : state) FrameLoop::Step();
  Graphics::SetOutput(Graphics::Output::None);
  DestroyImmediate(crowd);
}
// Real time also counts what the frame spends waiting or on other threads.
BENCHMARK(DrawSprites)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
