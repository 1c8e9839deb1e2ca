/*
 * Plays a text script as one or more starts of the game on the same save. Parse reads the whole
 * script first and splits it into launches after each "restart"; RunScript then plays them in
 * order, each in a child process. Play hands back the clock and the unexpected errors as JSON, and
 * the parent process keeps what must reach the next launch: the settings, the clock and the seed.
 * An error that the script did not allow ends the run.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/harness/ErrorWatch.h"
#include "apps/harness/script/Verb.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/system/Settings.h"
#include "engine/time/DateTime.h"
#include "platform/storage/Preferences.h"

namespace harness {
namespace {

using namespace engine;

// A line of the script, ready to run. Parse throws on an unknown verb, so the pointer is never
// null in a line that it returns.
struct Line {
  std::string place;  ///< "file:number"
  const Verb* verb;
  // What follows the verb's name. Taking an argument uses it up, so whoever runs a line works on a
  // copy.
  Arguments arguments;
};

/// The lines from one start of the game to its quit.
using Launch = std::vector<Line>;

struct Options {
  std::string scene;
  bool draws = false;
};

// Checks every verb's name before anything plays, so a misspelt one on the last line fails at
// once. The lines "tap A", "restart", "tap B" give two launches: the first holds "tap A" and
// "restart", the second "tap B".
std::vector<Launch> Parse(std::istream& source, const std::string& fileName) {
  // Starts with one empty launch, so back() is valid below and an empty script still starts the
  // game once.
  std::vector<Launch> launches(1);
  int number = 0;
  for (std::string text; std::getline(source, text);) {
    // Counted before empty lines are skipped, so that the place matches the line number in the
    // file.
    const std::string place = fmt::format("{}:{}", fileName, ++number);
    Arguments arguments = Arguments::FromLine(text);
    if (arguments.IsEmpty()) continue;
    const std::string name = arguments.Take("the verb");
    const Verb* verb = Registered<Verb>::Find(name);
    if (!verb) throw std::runtime_error(fmt::format("{}: there is no verb \"{}\"", place, name));
    launches.back().push_back({place, verb, std::move(arguments)});
    // The restart stays the last line of its own launch. At the end of a script it leaves an empty
    // launch, which still gets played.
    if (name == "restart") launches.emplace_back();
  }
  return launches;
}

// Runs one line and puts its place in front of whatever goes wrong. The line comes by value
// because the verb uses up its arguments.
void Perform(ScriptRun& run, Line line) {
  try {
    line.verb->run(run, line.arguments);
    // Only the verb knows how many arguments it takes, so leftovers are found after it has acted.
    line.arguments.ExpectEnd();
  } catch (const UsageError& error) {
    throw std::runtime_error(fmt::format("{}: {}\nusage: {} {}", line.place, error.what(),
                                         line.verb->name, line.verb->usage));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", line.place, error.what()));
  }
}

void ApplySetting(Arguments& arguments) {
  // Named first so that KEY is surely taken before VALUE; within one call the order would be open.
  const std::string key = arguments.Take("KEY");
  Settings::Set(key, arguments.Take("VALUE"));
}

/// What another app on the phone could have stored, such as a device's quality level.
void StorePreference(Arguments& arguments) {
  const std::string key = arguments.Take("KEY");
  const std::string value = arguments.Take("VALUE");
  int number = 0;
  // Fails on text that does not begin with a whole number, and on a number that does not fit an
  // int.
  if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{})
    throw UsageError("the value is a whole number, not \"" + value + "\"");
  platform::Preferences::SetInt(key, number);
}

/// Returns the wall clock at the end, and the errors that the script did not allow.
Json Play(const Launch& lines, const Options& options) {
  // Made before the game and outliving it, so that errors logged while it starts or quits count
  // too.
  const ErrorWatch watch;
  std::vector<std::string> allowedErrors;
  {
    // Lives only in this block: the game is gone by the time the clock and the errors are read
    // below.
    ScriptRun run(options.scene);
    if (options.draws) run.game.DrawEveryFrame();
    const auto takesPicture = [](const Line& line) { return line.verb->name == "screenshot"; };
    // Opened before the first line runs, and only for a launch that will take a screenshot.
    if (std::ranges::any_of(lines, takesPicture)) run.game.OpenDisplay();
    // Without lines nothing else would keep the game running, so the launch waits for a window
    // before it quits.
    if (lines.empty()) run.player.WaitForFirstWindow();
    for (const Line& line : lines) Perform(run, line);
    // Copied after the last line, when the list is complete, and before run is destroyed with it.
    allowedErrors = run.allowedErrors;
  }
  return Json::Object({{"clock", WallClock::UtcNow().ToString("O")},
                       {"errors", Json::ArrayOf(watch.Unexpected(allowedErrors))}});
}

/// Settings that open a launch hold from before the game starts, and through later launches; so
/// do preferences, which are written to the save's folder at once.
void ApplyOpeningSettings(const Launch& lines) {
  // A copy, since Play performs these same lines again in the child process and needs their
  // arguments whole.
  for (Line line : lines) {
    if (line.verb->name == "set") {
      ApplySetting(line.arguments);
    } else if (line.verb->name == "preference") {
      StorePreference(line.arguments);
      platform::Preferences::Unload();
    } else {
      // The first other verb ends the opening. A "set" after a "tap" waits for its turn in the
      // child process and does not reach later launches.
      return;
    }
  }
}

int RunScript(Arguments& arguments) {
  const Options options{
      .scene = arguments.TakeOption("--scene").value_or(std::string(apps::GameHost::kFirstScene)),
      .draws = arguments.TakeFlag("--draw")};
  const std::string fileName = arguments.Take("FILE");
  arguments.ExpectEnd();
  std::ifstream file(fileName);
  // For "-" the script comes from standard input, so it does not matter that no such file opened.
  if (fileName != "-" && !file) throw std::runtime_error("cannot read " + fileName);

  for (const Launch& launch : Parse(fileName == "-" ? std::cin : file, fileName)) {
    // Done in the parent process, before the child starts, so that the values hold for this launch
    // and those after it.
    ApplyOpeningSettings(launch);
    const Json outcome = RunInChildProcess([&] { return Play(launch, options); });
    if (const Json& errors = outcome["errors"]; errors.Size() > 0) {
      throw std::runtime_error(fmt::format("{}: the game logged {} error(s), the first: {}",
                                           fileName, errors.Size(), errors.At(0).AsString()));
    }
    // The next launch starts from the time at which this one ended, including any span given to
    // "restart".
    Settings::Set("clock.start", outcome["clock"].AsString());
    // A real launch never repeats the identifiers that the one before it drew.
    Settings::Set("seed", std::to_string(Settings::GetInt("seed", 1) + 1));
  }
  return 0;
}

const Registered<Command> kScript({
    .name = "script",
    .usage = "FILE|- [--draw] [--scene NAME]",
    .help = "Plays a script through the real input; \"verbs\" lists what it can say.",
    .run = RunScript,
});

const Registered<Command> kVerbs({
    .name = "verbs",
    .usage = "",
    .help = "Lists the verbs of scripts.",
    .run =
        [](Arguments&) {
          // Covers the verbs registered in other files too, as they share one registry.
          for (const auto& [name, verb] : Registered<Verb>::All()) {
            fmt::print("{:<38} {}\n", name + " " + verb.usage, verb.help);
          }
          return 0;
        },
});

const Registered<Verb> kSet({"set", "KEY VALUE", "Changes a setting.",
                             [](ScriptRun&, Arguments& arguments) { ApplySetting(arguments); }});

const Registered<Verb> kPreference(
    {"preference", "KEY NUMBER", "Stores a whole number among the device's preferences.",
     [](ScriptRun&, Arguments& arguments) { StorePreference(arguments); }});

// Does not start anything itself: Parse has ended the launch after this line, so the game quits
// when Play leaves its block, and RunScript starts the next.
const Registered<Verb> kRestart({"restart", "[d.hh:mm:ss]",
                                 "Quits, and starts again with the same save that much later.",
                                 [](ScriptRun&, Arguments& arguments) {
                                   // Paused before the clock moves, so that the time passes while
                                   // the game is in the background.
                                   Application::SetPaused(true);
                                   if (!arguments.IsEmpty())
                                     WallClock::Advance(
                                         TimeSpan::Parse(arguments.Take("the time")));
                                 }});

// Errors are compared with the list after the game has quit, so this also covers those logged
// before the line ran. The list starts afresh with each launch.
const Registered<Verb> kAllowError({"allow-error", "TEXT",
                                    "Logged errors with this text do not fail this launch.",
                                    [](ScriptRun& run, Arguments& arguments) {
                                      run.allowedErrors.push_back(arguments.Take("TEXT"));
                                    }});

}  // namespace
}  // namespace harness
