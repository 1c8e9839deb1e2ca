/*
 * Turns the command line into one picture: the options fill a Stage, which is shown in a headless
 * game, played for a while and written out as a PNG. Options have to be taken before names,
 * because whatever is left after them is read as a name.
 */
#include "apps/harness/Command.h"
#include "apps/harness/commands/Stage.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "engine/core/Log.h"

namespace harness {
namespace {

using namespace engine;

Stage TakeStage(Arguments& arguments) {
  Stage stage;
  stage.viewHeight = arguments.TakeNumberOption("--view", 0);
  stage.viewAngles.x = arguments.TakeNumberOption("--pitch", 0);
  stage.viewAngles.y = arguments.TakeNumberOption("--yaw", 0);
  if (const auto text = arguments.TakeOption("--background")) {
    const std::optional<Color> color = Color::Parse(*text);
    // A colour that does not parse ends the command instead of leaving the default background.
    if (!color) throw UsageError("--background takes #RRGGBB");
    stage.background = *color;
  }
  return stage;
}

int Shoot(Arguments& arguments) {
  const Stage stage = TakeStage(arguments);
  const double seconds = arguments.TakeNumberOption("--seconds", 1);
  const bool boots = arguments.TakeFlag("--boot");
  const bool printsTree = arguments.TakeFlag("--tree");
  // Taking one name before the loop means that back() below has something to return.
  std::vector<std::string> names{arguments.Take("NAME")};
  while (!arguments.IsEmpty()) names.push_back(arguments.Take("NAME"));
  const std::string file = names.back();
  names.pop_back();
  // "hut lamp a.png" leaves hut and lamp to show; "a.png" alone leaves nothing, and "hut lamp" has
  // no picture to write, so both are refused.
  if (names.empty() || !file.ends_with(".png")) throw UsageError("FILE.png is missing");

  apps::HeadlessGame game(boots ? apps::GameHost::kFirstScene : "");
  game.OpenDisplay();
  if (boots) apps::Player(game).WaitForFirstWindow();
  stage.Show(game, names);
  game.Step();
  game.StepSeconds(seconds);
  game.Screenshot(file);
  if (printsTree) fmt::print("{}", apps::Onlooker::DescribeTree());
  // The picture is already written by now, so an exit code of 1 can still come with a file.
  return Log::ErrorCount() == 0 ? 0 : 1;
}

const Registered<Command> kShot({
    .name = "shot",
    .usage = "TEMPLATE|SCENE... FILE.png [--seconds S] [--boot] [--tree] [--view UNITS] "
             "[--pitch DEGREES] [--yaw DEGREES] [--background #RRGGBB]",
    .help = "Draws templates or a scene after a second: alone, or with --boot in the started game.",
    .run = Shoot,
});

}  // namespace
}  // namespace harness
