/*
 * Plays levels with the automatic player and prints one line of JSON for each run. PlayLevels
 * reads the options, gets the level names from a child process, and runs PlayOnce under
 * RunWithNewSave for each level and seed, so results travel back as Json. PlayOnce builds a fresh
 * game each time and adds its measures to the common Report. The exit code is 0 only if no run got
 * stuck or counted an error and, with `--again`, each drawn replay gave the hash of the
 * undisturbed run.
 */
#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/shared/ProcessorTime.h"
#include "apps/shared/level/LevelDriver.h"
#include "apps/shared/level/ListedLevel.h"
#include "engine/reflect/Enum.h"
#include "engine/system/Settings.h"

namespace harness {
namespace {

using namespace engine;
using apps::ListedLevel;
using quillmoor::AutoPlayerConfig;

struct Options {
  AutoPlayerConfig player;
  bool draws = false;
  std::optional<std::string> shot;
  std::optional<std::string> frameLog;
};

// Without `--seeds` the setting "seed" is used, and failing that "1". The count of numbers read
// tells the forms apart: "3-7" gives {3, 7}, a lone "5" gives {5, 5}, and "7-3" is refused because
// the range runs backwards.
std::pair<int, int> TakeSeeds(Arguments& arguments) {
  const std::string text =
      arguments.TakeOption("--seeds").value_or(Settings::GetString("seed", "1"));
  int first = 0, last = 0;
  const int count = std::sscanf(text.c_str(), "%d-%d", &first, &last);
  if (count < 1 || (count == 2 && last < first)) throw UsageError("the seeds must be given as A-B");
  return {first, count == 2 ? last : first};
}

/// The levels of the map "Tests" are made for one scenario each, and not all can be played.
Json NamesOf(const std::string& choice) {
  std::vector<std::string> names;
  // A level chosen by name or number bypasses the map filter below, so one of the "Tests" levels
  // can still be played on its own.
  if (choice != "all") return Json::ArrayOf(std::vector{ListedLevel::Find(choice).name});
  for (const ListedLevel& level : ListedLevel::All()) {
    if (level.map != "Tests") names.push_back(level.name);
  }
  return Json::ArrayOf(names);
}

// The hash is written as text of at least 16 hexadecimal digits, 255 becoming "00000000000000ff",
// because many JSON readers would round a large 64-bit number. The processor time is that of the
// calling process since it began, so it describes the game only when called in the process that
// played it.
Json Report(const std::string& level, int seed, const apps::LevelResult& result, int errors) {
  Json report = Json::Object();
  report.Set("level", level);
  report.Set("seed", seed);
  report.Set("outcome", std::string(EnumName(result.outcome)));
  report.Set("moves", result.moves);
  report.Set("frames", result.frames);
  report.Set("errors", errors);
  report.Set("hash", fmt::format("{:016x}", result.hash));
  report.Set("cpu_ms", static_cast<int>(std::clock() * 1000 / CLOCKS_PER_SEC));
  return report;
}

/// A line for each frame of play: the level, the seed, the frame's end in seconds of the monotonic
/// clock and the main thread's milliseconds in it, so that a profile taken on that clock can be
/// cut down to the slow frames.
void AppendFrameLog(const std::string& file, const std::string& level, int seed,
                    const apps::HeadlessGame::FrameTimes& times) {
  // Opened for appending, since each run adds its own lines to the same file.
  std::FILE* log = std::fopen(file.c_str(), "a");
  if (!log) throw std::runtime_error("Cannot write " + file);
  // Both vectors are read with one index, so `mainThread` must have an entry for each entry of
  // `ends`.
  for (size_t frame = 0; frame < times.ends.size(); ++frame) {
    fmt::print(log, "{} {} {:.9f} {:.4f}\n", level, seed, times.ends[frame],
               times.mainThread[frame]);
  }
  std::fclose(log);
}

/// Besides the outcome, the processor time that the level took to load and to play, the main
/// thread's time for each frame of play, and the most memory held.
Json PlayOnce(const std::string& level, int seed, const Options& options) {
  Settings::Set("seed", std::to_string(seed));
  // The error count is a running total, so the run's own errors are the difference: 2 before and 5
  // after make 3. The second reading follows the block below, which means errors logged while the
  // game is torn down count as well.
  const int errorsBefore = Log::ErrorCount();
  apps::LevelResult result;
  Json measures = Json::Object();
  {
    apps::HeadlessGame game;
    apps::LevelDriver driver(game);
    if (options.shot) game.OpenDisplay();
    if (options.draws) game.DrawEveryFrame();
    Guarded(level, [&] {
      driver.WaitForStartUp();
      const double loadStart = apps::ProcessMilliseconds();
      driver.Start(level);
      measures.Set("load_cpu_ms", apps::Rounded(apps::ProcessMilliseconds() - loadStart));
      // Taken after the load is measured and before frame timing starts, so its cost falls into
      // neither figure.
      if (options.shot) game.Screenshot(*options.shot);
      game.TimeFrames();
      const double playStart = apps::ProcessMilliseconds();
      result = driver.Play(options.player);
      measures.Set("play_cpu_ms", apps::Rounded(apps::ProcessMilliseconds() - playStart));
      const apps::HeadlessGame::FrameTimes times = game.TakeFrameTimes();
      measures.Set("frame_ms", apps::Spread(times.mainThread));
      if (options.frameLog) AppendFrameLog(*options.frameLog, level, seed, times);
    });
  }
  measures.Set("memory_mb", apps::PeakMegabytes());
  Json report = Report(level, seed, result, Log::ErrorCount() - errorsBefore);
  for (const auto& [key, value] : measures.Members()) report.Set(key, value);
  return report;
}

/// Over all runs, on the error stream: game time played per second of processor time, and the
/// slowest load, frame and largest memory.
void PrintSummary(const std::vector<Json>& reports) {
  // Frames and play time are summed, while the other three keep the worst run. `p99` is therefore
  // the highest of the runs' own percentiles, not a percentile over all their frames together.
  double frames = 0, playMs = 0, loadMs = 0, p99 = 0, megabytes = 0;
  for (const Json& report : reports) {
    // A run that ended before its play was measured lacks this key. It adds nothing to the totals,
    // though the printed number of runs still includes it.
    if (!report.Contains("play_cpu_ms")) continue;
    frames += report["frames"].DoubleOr();
    playMs += report["play_cpu_ms"].DoubleOr();
    loadMs = std::max(loadMs, report["load_cpu_ms"].DoubleOr());
    p99 = std::max(p99, report["frame_ms"]["p99"].DoubleOr());
    megabytes = std::max(megabytes, report["memory_mb"].DoubleOr());
  }
  // Speed is game time over processor time: 60 s of play in 500 ms gives 60 * 1000 / 500 = 120
  // times real time. The floor of 1 ms below keeps the division from meeting zero.
  const double gameSeconds = frames / apps::HeadlessGame::kFramesPerSecond;
  fmt::print(stderr,
             "{} runs: {:.0f} s of play in {:.1f} s of processor time, {:.0f} times real time. "
             "Slowest load {:.0f} ms, worst 99th percentile of a frame {:.2f} ms, most memory "
             "{:.0f} MB.\n",
             reports.size(), gameSeconds, playMs / 1000, gameSeconds * 1000 / std::max(playMs, 1.0),
             loadMs, p99, megabytes);
}

int PlayLevels(Arguments& arguments) {
  Options options;
  if (arguments.TakeFlag("--unlimited-moves"))
    options.player.movesType = AutoPlayerConfig::MovesType::Unlimited;
  options.draws = arguments.TakeFlag("--draw");
  options.shot = arguments.TakeOption("--shot");
  options.frameLog = arguments.TakeOption("--frame-log");
  const bool again = arguments.TakeFlag("--again");
  const auto [firstSeed, lastSeed] = TakeSeeds(arguments);
  // The flags and options are taken first, so that what remains is the level's name; anything
  // after it is then refused by ExpectEnd.
  const std::string choice = arguments.Take("the level");
  arguments.ExpectEnd();

  bool isClean = true;
  std::vector<Json> reports;
  const auto play = [&](const std::string& level, int seed, const Options& how) {
    Json report = Report(level, seed, {}, 1);  // Stands if the game crashes.
    report.Remove("cpu_ms");  // This process's time, not the game's: the error tells the game's.
    // The report is replaced only when the run returns one. Otherwise the placeholder stays, and
    // its single error makes the whole command fail.
    Guarded(level, [&] { report = RunWithNewSave([&] { return PlayOnce(level, seed, how); }); });
    if (how.draws) report.Set("drawn", true);
    fmt::print("{}\n", report.Dump());
    std::fflush(stdout);
    // Losing a level is an accepted outcome; only "stuck" or a logged error counts against the
    // run.
    isClean &= report["outcome"].AsString() != "stuck" && report["errors"].AsInt() == 0;
    // With `--draw` the ordinary runs are drawn too, so the replays of `--again` pass this test
    // and enter the summary.
    if (how.draws == options.draws) reports.push_back(report);  // Not the drawn replays.
    return report["hash"].AsString();
  };
  const Json names = RunInChildProcess([&] { return NamesOf(choice); });
  for (const Json& name : names.Items()) {
    const std::string level = name.AsString();
    std::string firstHash;
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
      const std::string hash = play(level, seed, options);
      if (seed == firstSeed) firstHash = hash;
    }
    if (!again) continue;
    Options drawn = options;
    drawn.draws = true;
    // Only the first seed is replayed: seeds 3-5 make four runs of each level, 3, 4, 5 and then 3
    // drawn. A differing hash means that drawing changed the course of play.
    if (const std::string hash = play(level, firstSeed, drawn); hash != firstHash) {
      Log::Error("{} with seed {} played differently drawn: {} against {}", level, firstSeed, hash,
                 firstHash);
      isClean = false;
    }
  }
  if (reports.size() > 1) PrintSummary(reports);
  return isClean ? 0 : 1;
}

const Registered<Command> kLevel({
    .name = "level",
    .usage = "NAME|NUMBER|all [--seeds A-B] [--unlimited-moves] [--draw] [--again] [--shot FILE] "
             "[--frame-log FILE]",
    .help =
        "The automatic player plays; prints a line of JSON for each run. The shot is of the "
        "first move. Again, each level's first seed is played once more, drawn, and must give "
        "the same hash. The frame log gains a line for each frame of play: level, seed, its end on "
        "the monotonic clock in seconds and the main thread's milliseconds.",
    .run = PlayLevels,
});

}  // namespace
}  // namespace harness
