/*
 * Takes one picture for each item of each registered exhibit and reports which of them logged
 * errors. MakeGallery asks an exhibit for its items in a child process, then hands each one to
 * Photograph, which starts a game with a new save, lets the exhibit bring the item up and writes
 * the screenshot. Two exhibits are registered here as well, the first window and the labelled
 * content.
 */
#include "apps/harness/ChildProcess.h"
#include "apps/harness/Command.h"
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/commands/Stage.h"
#include "apps/shared/Player.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace harness {
namespace {

using namespace engine;

/// Returns whether the picture was taken with no error.
bool Photograph(const Exhibit& exhibit, const std::string& item, const std::string& file) {
  // Becomes true only once the run has handed back an error count of zero, so a run that breaks
  // off before that counts as failed.
  bool clean = false;
  Guarded(file, [&] {
    const Json errors = RunWithNewSave([&] {
      // Read before the game is made, so that errors from its start count against the picture,
      // while those logged earlier do not.
      const int errorsBefore = Log::ErrorCount();
      apps::HeadlessGame game(exhibit.startsGame ? apps::GameHost::kFirstScene : "");
      game.OpenDisplay();
      exhibit.show(game, item);
      game.Screenshot(file);
      return Json(Log::ErrorCount() - errorsBefore);
    });
    clean = errors.AsInt() == 0;
  });
  return clean;
}

int MakeGallery(Arguments& arguments) {
  const std::string filter = arguments.TakeOption("--only").value_or("");
  const std::filesystem::path folder = arguments.Take("DIR");
  arguments.ExpectEnd();
  int failures = 0;
  for (const auto& [name, exhibit] : Registered<Exhibit>::All()) {
    const Json items = RunInChildProcess([&] { return Json::ArrayOf(exhibit.list()); });
    for (const Json& item : items.Items()) {
      // The filter is matched against the finished file name, after slashes have become dashes:
      // item "a/b" of "content" is found by "content-a-b", not by "a/b".
      std::string picture = fmt::format("{}-{}.png", name, item.AsString());
      std::ranges::replace(picture, '/', '-');
      if (picture.find(filter) == std::string::npos) continue;
      const bool clean = Photograph(exhibit, item.AsString(), folder / picture);
      fmt::print("{} {}\n", clean ? "ok    " : "FAILED", picture);
      // Adds 1 for a failed picture and goes on with the next, so one failure shows only in its
      // line and in the exit code.
      failures += !clean;
    }
  }
  return failures == 0 ? 0 : 1;
}

const Registered<Command> kGallery({
    .name = "gallery",
    .usage = "DIR [--only TEXT]",
    .help = "Takes a screenshot of everything there is to see.",
    .run = MakeGallery,
});

const Registered<Exhibit> kFirstWindow({
    .name = "start",
    .list = [] { return std::vector<std::string>{"first-window"}; },
    .show =
        [](apps::HeadlessGame& game, const std::string&) {
          apps::Player(game).WaitForFirstWindow();
          game.StepSeconds(1);
        },
});

/// The templates and scenes labelled "Gallery".
const Registered<Exhibit> kLabelled({
    .name = "content",
    .list =
        [] {
          std::vector<std::string> names;
          for (const auto* entry : Catalogue::WithLabel("Gallery")) names.push_back(entry->name);
          return names;
        },
    .show =
        [](apps::HeadlessGame& game, const std::string& name) {
          Stage().Show(game, {name});
          game.StepSeconds(1);
        },
    .startsGame = false,
});

}  // namespace
}  // namespace harness
