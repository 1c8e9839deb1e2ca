#include <sys/resource.h>

#include <chrono>

#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/harness/commands/Workload.h"
#include "apps/shared/Player.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Graphics.h"

namespace harness {
namespace {

using namespace engine;

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

Json MeasureFrames(apps::HeadlessGame& game, int count) {
  std::vector<double> times;
  while (std::ssize(times) < count) times.push_back(MillisecondsOf([&] { game.Step(); }));
  std::ranges::sort(times);
  return Json::Object({{"median", Rounded(times[count / 2])}, {"worst", Rounded(times.back())}});
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Rounded(usage.ru_maxrss / 1024.0);
}

Json Measure(const Workload& workload, int frames) {
  Json result = Json::Object();
  std::optional<apps::HeadlessGame> game;
  result.Set("reach_ms", Rounded(MillisecondsOf([&] { workload.reach(game.emplace()); })));
  result.Set("reach_frames", Time::FrameCount());
  result.Set("frame_ms", MeasureFrames(*game, frames));
  result.Set("memory_mb", PeakMegabytes());
  const DrawStatistics statistics = Graphics::MeasureFrame();
  result.Set("draw_calls", statistics.drawCalls).Set("triangles", statistics.triangles);

  game->DrawEveryFrame();
  result.Set("first_drawn_frame_ms", Rounded(MillisecondsOf([&] { game->Step(); })));
  result.Set("drawn_frame_ms", MeasureFrames(*game, frames));
  result.Set("drawn_memory_mb", PeakMegabytes());
  return result.Set("errors", Log::ErrorCount());
}

int Bench(Arguments& arguments) {
  const int frames = std::max(1, RoundToInt(arguments.TakeNumberOption("--frames", 120)));
  const std::string filter = arguments.TakeOption("--only").value_or("");
  arguments.ExpectEnd();
  Json report = Json::Object();
  for (const auto& [name, workload] : Registered<Workload>::All()) {
    if (name.find(filter) == std::string::npos) continue;
    report.Set(name, RunWithNewSave([&] { return Measure(workload, frames); }));
  }
  fmt::print("{}\n", report.Dump(2));
  return 0;
}

const Registered<Command> kBench({
    .name = "bench",
    .usage = "[--frames N] [--only TEXT]",
    .help = "Prints start-up time, frame cost, draw calls and memory as JSON.",
    .run = Bench,
});

const Registered<Workload> kStartUp({"start-up", [](apps::HeadlessGame& game) {
                                       apps::Player(game).WaitForFirstWindow();
                                     }});

}  // namespace
}  // namespace harness
