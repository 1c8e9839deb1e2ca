#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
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
};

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
  if (choice != "all") return Json::ArrayOf(std::vector{ListedLevel::Find(choice).name});
  for (const ListedLevel& level : ListedLevel::All()) {
    if (level.map != "Tests") names.push_back(level.name);
  }
  return Json::ArrayOf(names);
}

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

Json PlayOnce(const std::string& level, int seed, const Options& options) {
  Settings::Set("seed", std::to_string(seed));
  const int errorsBefore = Log::ErrorCount();
  apps::LevelResult result;
  {
    apps::HeadlessGame game;
    apps::LevelDriver driver(game);
    if (options.shot) game.OpenDisplay();
    if (options.draws) game.DrawEveryFrame();
    Guarded(level, [&] {
      driver.Start(level);
      if (options.shot) game.Screenshot(*options.shot);
      result = driver.Play(options.player);
    });
  }
  return Report(level, seed, result, Log::ErrorCount() - errorsBefore);
}

int PlayLevels(Arguments& arguments) {
  Options options;
  if (arguments.TakeFlag("--unlimited-moves"))
    options.player.movesType = AutoPlayerConfig::MovesType::Unlimited;
  options.draws = arguments.TakeFlag("--draw");
  options.shot = arguments.TakeOption("--shot");
  const bool again = arguments.TakeFlag("--again");
  const auto [firstSeed, lastSeed] = TakeSeeds(arguments);
  const std::string choice = arguments.Take("the level");
  arguments.ExpectEnd();

  bool isClean = true;
  const auto play = [&](const std::string& level, int seed, const Options& how) {
    Json report = Report(level, seed, {}, 1);  // Stands if the game crashes.
    Guarded(level, [&] { report = RunWithNewSave([&] { return PlayOnce(level, seed, how); }); });
    if (how.draws) report.Set("drawn", true);
    fmt::print("{}\n", report.Dump());
    std::fflush(stdout);
    isClean &= report["outcome"].AsString() != "stuck" && report["errors"].AsInt() == 0;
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
    if (const std::string hash = play(level, firstSeed, drawn); hash != firstHash) {
      Log::Error("{} with seed {} played differently drawn: {} against {}", level, firstSeed, hash,
                 firstHash);
      isClean = false;
    }
  }
  return isClean ? 0 : 1;
}

const Registered<Command> kLevel({
    .name = "level",
    .usage = "NAME|NUMBER|all [--seeds A-B] [--unlimited-moves] [--draw] [--again] [--shot FILE]",
    .help = "The automatic player plays; prints a line of JSON for each run. The shot is of the "
            "first move. Again, each level's first seed is played once more, drawn, and must give "
            "the same hash.",
    .run = PlayLevels,
});

}  // namespace
}  // namespace harness
