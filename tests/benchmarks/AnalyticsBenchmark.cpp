/*
 * Measures how the cost of serializing a record and of draining a stored message queue grows with
 * size; each reports its size so that the library can fit a complexity.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "sdk/analytics/events/AnalyticsSerializer.h"
#include "sdk/analytics/events/Records.h"
#include "sdk/analytics/transport/MessageBoxQueue.h"

namespace sdk::analytics {
namespace {

void EncodeRecord(benchmark::State& state) {
  event::GeoDistanceEmbeddedPoint point("digest", std::vector<double>(state.range(0), 1.5));
  for (auto _ : state) benchmark::DoNotOptimize(AnalyticsSerializer::Serialize(point));
  state.SetComplexityN(state.range(0));
}
// Runs at 100, 1,000, 10,000 and 100,000 values.
BENCHMARK(EncodeRecord)->RangeMultiplier(10)->Range(100, 100'000)->Complexity();

void DrainStoredBoxes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // mkdtemp writes the folder's real name over the Xs, so this must be a writable array, made
    // anew on each pass.
    char folder[] = "/tmp/quillmoor-boxes-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("No temporary folder");
    const auto store = std::make_shared<MessageBoxPersistence>(folder, UINT64_MAX);
    for (int i = 0; i < state.range(0); ++i) {
      store->Store(std::make_shared<ZuraMessageBox>(ZuraMessageBox{std::to_string(i), "bytes"}));
    }
    // Storing the boxes is left out of the timing, while building the queue from them counts.
    state.ResumeTiming();
    MessageBoxQueue queue(store, std::make_shared<AnalyticsStatus>(), 10, 5);
    while (queue.Peek()) queue.Dequeue();
    std::filesystem::remove_all(folder);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DrainStoredBoxes)
    ->Arg(1'000)
    ->Arg(3'000)
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace sdk::analytics
