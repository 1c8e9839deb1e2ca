// Lets a seeded monkey loose on the game for hours of game time, over many starts of one save.

#include <filesystem>
#include <random>

#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/harness/monkey/Monkey.h"
#include "engine/loop/Application.h"
#include "engine/system/Settings.h"
#include "engine/time/DateTime.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/save/areas/progress/AbstractProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace engine;

/// A start of the game lasts this long on average, in game seconds, and at least a tenth of it.
constexpr double kMeanLaunchSeconds = 180;

struct Options {
  int seed = 1;
  double seconds = 0;
  std::filesystem::path shots;
  bool tells = false;
  bool draws = false;  ///< Every frame drawn, as in a window, rather than only the screenshots.
};

/// How one start of the game goes: for how long the monkey plays, and how it ends.
struct Launch {
  enum class Ending {
    quit,  ///< to the background, then quit, as a player closing the app would
    kill,  ///< the process ends in the middle of a frame, with nothing shut down
  };

  int number = 1;
  double seconds = 0;
  Ending ending = Ending::quit;
  std::uint64_t seed = 0;  ///< Of the monkey's choices.
  Monkey::Mood mood = Monkey::Mood::restless;
};

/// How far the player has come on the main map; 0 before the save is read.
int FarthestLevel() {
  const auto card = quillmoor::Service::Get<quillmoor::MemoryCard>();
  const auto progression = card ? card->currentProgression() : nullptr;
  return progression
             ? progression->FarthestLevelFinished(quillmoor::Match3LevelList::kPrimaryMap,
                                                  quillmoor::QuillmoorConstants::LEVEL_NODES)
             : 0;
}

Json PlayLaunch(const Launch& launch, const Options& options) {
  const ErrorWatch errors;
  Json outcome = Json::Object();
  auto game = std::make_unique<apps::HeadlessGame>();
  if (options.draws) game->DrawEveryFrame();
  Monkey monkey(*game, launch.seed, launch.mood, errors);
  monkey.tells = options.tells;
  monkey.name = std::to_string(launch.number);
  try {
    monkey.Play(launch.seconds);
  } catch (const std::exception& error) {
    const std::filesystem::path shot =
        options.shots /
        fmt::format("monkey-{}-{}-{}.png", options.seed, launch.number, monkey.Steps());
    outcome.Set("failure", error.what());
    try {
      game->Screenshot(shot.string());
      outcome.Set("shot", shot.string());
    } catch (const std::exception& shotError) {
      outcome.Set("shot", std::string("none: ") + shotError.what());
    }
  }
  outcome.Set("steps", monkey.Steps());
  outcome.Set("seconds", monkey.Seconds());
  outcome.Set("digest", fmt::format("{:016x}", monkey.Digest()));
  outcome.Set("asked to quit", Application::QuitRequested());
  outcome.Set("level", FarthestLevel());
  if (outcome.Contains("failure")) return outcome;

  if (launch.ending == Launch::Ending::kill) {
    // The process ends around the game, as the system's would: nothing of it is destroyed.
    static_cast<void>(game.release());
  } else {
    Application::SetPaused(true);
    game.reset();
    if (!errors.Errors().empty()) {
      outcome.Set("failure", "on quitting, the game logged an error: " + errors.Errors().front());
      outcome.Set("shot", "none, the game has gone");
    }
  }
  outcome.Set("clock", WallClock::UtcNow().ToString("O"));
  return outcome;
}

/// Plans the starts of the game one after another from the seed.
class Planner {
 public:
  explicit Planner(int seed) : _random(seed) {}

  Launch Next(double secondsLeft) {
    Launch launch{.number = ++_launches, .seed = _random()};
    launch.mood = Uniform() < 0.5 ? Monkey::Mood::keen : Monkey::Mood::restless;
    const double length = -kMeanLaunchSeconds * std::log(1 - Uniform());
    launch.seconds = std::min(secondsLeft, std::max(length, kMeanLaunchSeconds / 10));
    launch.ending = Uniform() < 0.3 ? Launch::Ending::kill : Launch::Ending::quit;
    return launch;
  }

  /// Until the player opens the game again: from a few seconds to a day.
  TimeSpan Gap() { return TimeSpan::FromSeconds(std::pow(10, 5 * Uniform())); }

  int Launches() const { return _launches; }

 private:
  double Uniform() { return static_cast<double>(_random() >> 11) * 0x1.0p-53; }

  std::mt19937_64 _random;
  int _launches = 0;
};

std::string Describe(Launch::Ending ending) {
  return ending == Launch::Ending::kill ? "killed" : "quit";
}

int RunMonkey(Arguments& arguments) {
  Options options{.seed = Settings::GetInt("seed", 1),
                  .seconds = arguments.TakeNumberOption("--hours", 1) * 3600,
                  .shots = arguments.TakeOption("--shots").value_or("."),
                  .tells = arguments.TakeFlag("--tell"),
                  .draws = arguments.TakeFlag("--draw")};
  arguments.ExpectEnd();
  if (options.seconds <= 0) throw UsageError("the hours must be more than none");
  // Every area plays as it would for a player: the ad network fills, but about half its loads find
  // nothing and half its films fail or are closed early, as on a poor connection.
  if (!Settings::Find("ads.network.fill")) Settings::Set("ads.network.fill", "yes");
  if (!Settings::Find("ads.network.chaos")) Settings::Set("ads.network.chaos", "0.5");

  Planner planner(options.seed);
  double played = 0;
  int steps = 0, killed = 0, falls = 0;
  int level = -1;  // As a save that has won no level says.
  std::uint64_t digest = 0;
  while (played < options.seconds) {
    const Launch launch = planner.Next(options.seconds - played);
    Settings::Set("seed", std::to_string(options.seed + launch.number - 1));
    const std::string where = fmt::format("seed {}, start {}", options.seed, launch.number);
    Json outcome;
    try {
      outcome = RunInChildProcess([&] { return PlayLaunch(launch, options); });
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("{}: {} (--tell prints its steps)", where, error.what()));
    }
    if (outcome.Contains("failure")) {
      throw std::runtime_error(fmt::format("{}, {}\nscreenshot: {}", where,
                                           outcome["failure"].AsString(),
                                           outcome["shot"].AsString()));
    }
    played += outcome["seconds"].AsDouble();
    steps += outcome["steps"].AsInt();
    digest = digest * 31 + std::stoull(outcome["digest"].AsString(), nullptr, 16);
    const bool askedToQuit = outcome["asked to quit"].AsBool();
    killed += !askedToQuit && launch.ending == Launch::Ending::kill ? 1 : 0;
    falls += outcome["level"].AsInt() < level ? 1 : 0;  // The farthest level won went back.
    level = outcome["level"].AsInt();
    fmt::print(
        "{{\"start\": {}, \"mood\": \"{}\", \"seconds\": {:.0f}, \"steps\": {}, \"level\": {}, "
        "\"ending\": \"{}\"}}\n",
        launch.number, launch.mood == Monkey::Mood::keen ? "keen" : "restless",
        outcome["seconds"].AsDouble(), outcome["steps"].AsInt(), outcome["level"].AsInt(),
        askedToQuit ? "the game quit" : Describe(launch.ending));
    std::fflush(stdout);
    const DateTime clock = DateTime::Parse(outcome["clock"].AsString(), DateTimeStyle::Universal);
    Settings::Set("clock.start", (clock + planner.Gap()).ToString("O"));
  }
  fmt::print(
      "{{\"seed\": {}, \"hours\": {:.2f}, \"starts\": {}, \"steps\": {}, \"killed\": {}, "
      "\"level\": {}, \"falls\": {}, \"digest\": \"{:016x}\"}}\n",
      options.seed, played / 3600, planner.Launches(), steps, killed, level, falls, digest);
  return 0;
}

const Registered<Command> kMonkey({
    .name = "monkey",
    .usage = "[--hours H] [--shots DIR] [--tell] [--draw]",
    .help =
        "Taps, drags, presses back, pauses, jumps the clock and quits at random for that much "
        "game time (1 h), restarting on the same save. Fails on a crash, a logged error or a "
        "screen that takes no input, with a screenshot in DIR (.). The seed repeats a run, drawn "
        "(--draw: every frame, as in a window) or not.",
    .run = RunMonkey,
});

}  // namespace
}  // namespace harness
