/*
 * Runs one harness command per process. The settings get the command line first, and the words
 * they return become the arguments; the common options are removed from these, and the next word
 * picks the command that receives the rest. Failures travel up to main as exceptions and become
 * exit codes there: 2 for wrong usage, 1 for other errors.
 */
#include <cstdio>

#include "apps/harness/Command.h"
#include "engine/core/Log.h"
#include "engine/system/Settings.h"
#include "engine/window/Screen.h"
#include "platform/storage/Folders.h"

namespace harness {
namespace {

using engine::Settings;

constexpr int kUsageExitCode = 2;

void PrintHelp() {
  fmt::print("Runs the real game without a person, on a fixed 60 Hz step.\n\n");
  for (const auto& [name, command] : Registered<Command>::All()) {
    fmt::print("  harness {} {}\n      {}\n", name, command.usage, command.help);
  }
  fmt::print(
      "\nWith any command:\n"
      "  --data-dir DIR    keep the save here instead of in a temporary folder\n"
      "  --set KEY=VALUE   change a setting\n"
      "  --settings FILE   read settings from a file\n"
      "  --seed N          seed of all randomness (1)\n"
      "  --size WxH        size of the screen (1280x720)\n"
      "  --verbose         print the game's information lines too\n");
}

void ApplyCommonOptions(Arguments& arguments) {
  engine::Log::SetVerbose(arguments.TakeFlag("--verbose"));
  if (auto seed = arguments.TakeOption("--seed")) Settings::Set("seed", *seed);
  if (auto text = arguments.TakeOption("--size")) {
    const engine::Vec2Int size = ParseSize(*text);
    engine::Screen::SetSize(size.x, size.y);
  }
}

int Run(Arguments arguments) {
  // Tested before a command is looked up, so "--help" after a command's name also prints this
  // general help and runs nothing.
  if (arguments.TakeFlag("--help")) {
    PrintHelp();
    return 0;
  }
  ApplyCommonOptions(arguments);
  // The common options have to be gone by now: in "--seed 5 bench" the first word would otherwise
  // be "--seed".
  const std::string name = arguments.Take("the command");
  const Command* command = Registered<Command>::Find(name);
  if (!command) throw UsageError(fmt::format("there is no command \"{}\"", name));

  // Declared outside the try block, so the folder outlives the command's run. It goes unused when
  // the settings already name a data folder.
  const platform::TemporaryFolder dataFolder;
  if (!Settings::Find("data.dir")) Settings::Set("data.dir", dataFolder.Path());
  // The harness plays as someone who has seen every tutorial, but for the monkey, a new player;
  // a script that wants them says "set tutorials.done false".
  if (name != "monkey" && !Settings::Find("tutorials.done"))
    Settings::Set("tutorials.done", "true");
  try {
    return command->run(arguments);
  } catch (const UsageError& error) {
    // Only here is the command known, so its usage line is added on the way up. An unknown command
    // is thrown before this block and reaches main without one.
    throw UsageError(fmt::format("{}\nusage: harness {} {}", error.what(), name, command->usage));
  }
}

}  // namespace
}  // namespace harness

int main(int argc, char** argv) {
  try {
    return harness::Run(
        harness::Arguments(engine::Settings::ApplyArguments({argv + 1, argv + argc})));
  } catch (const harness::UsageError& error) {
    // This handler must stand before the general one, which would also catch a UsageError and
    // return 1.
    fmt::print(stderr, "harness: {}\nSee harness --help.\n", error.what());
    return harness::kUsageExitCode;
  } catch (const std::exception& error) {
    fmt::print(stderr, "harness: {}\n", error.what());
    return 1;
  }
}
