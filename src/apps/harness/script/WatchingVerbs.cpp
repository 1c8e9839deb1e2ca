/*
 * Registers the script verbs that watch the game rather than play it: they wait, check, capture or
 * print. Each function takes its words from the arguments and hands the work to the run's player,
 * its game or Onlooker, and the table at the end gives it a name and help text. The named waits
 * step the game until their condition holds and throw once the player's patience is spent, while
 * `expect-no` and `tree` look once and let no time pass.
 */
#include <fmt/format.h>
#include <algorithm>

#include "apps/harness/script/Verb.h"
#include "apps/shared/Onlooker.h"
#include "platform/messaging/LocalNotifications.h"

namespace harness {
namespace {

using apps::Onlooker;

void Wait(ScriptRun& run, Arguments& arguments) {
  if (arguments.IsEmpty()) return run.player.WaitForFirstWindow();
  // A number is taken as seconds before it can count as a name. `wait 2` steps 120 frames and is
  // not bound by the patience.
  if (arguments.HasNumber()) return run.game.StepSeconds(arguments.TakeNumber("SECONDS"));
  run.player.WaitFor(arguments.Take("NAME"));
}

void WaitGone(ScriptRun& run, Arguments& arguments) {
  run.player.WaitUntilGone(arguments.Take("NAME"));
}

void WaitScene(ScriptRun& run, Arguments& arguments) {
  run.player.WaitForScene(arguments.Take("NAME"));
}

void Patience(ScriptRun& run, Arguments& arguments) {
  // The player keeps the value, so it governs the later waits of the same script.
  run.player.patience = arguments.TakeNumber("SECONDS");
}

void Expect(ScriptRun& run, Arguments& arguments) {
  run.player.WaitForText(arguments.Take("TEXT"));
}

void ExpectNo(ScriptRun&, Arguments& arguments) {
  const std::string subject = arguments.Take("NAME");
  // The two tests differ in width: the first wants a whole name or label, the second any part of a
  // label. "Shop" therefore fails on a label that reads "Shop closed".
  if (Onlooker::Sees(subject) || Onlooker::Reads(subject)) {
    throw std::runtime_error(fmt::format("\"{}\" is on the screen", subject));
  }
}

bool IsScheduled(std::string_view text) {
  return std::ranges::any_of(platform::LocalNotifications::Pending(), [&](const auto& each) {
    return each.title.find(text) != std::string::npos || each.body.find(text) != std::string::npos;
  });
}

void ExpectNotification(ScriptRun& run, Arguments& arguments) {
  const std::string text = arguments.Take("TEXT");
  run.player.WaitUntil(fmt::format("a notification of \"{}\"", text),
                       [&] { return IsScheduled(text); });
}

// Passes at once when nothing pending matches, since the condition is tested before the first
// step.
void ExpectNoNotification(ScriptRun& run, Arguments& arguments) {
  const std::string text = arguments.Take("TEXT");
  run.player.WaitUntil(fmt::format("the notification of \"{}\" withdrawn", text),
                       [&] { return !IsScheduled(text); });
}

void Screenshot(ScriptRun& run, Arguments& arguments) {
  run.game.Screenshot(arguments.Take("FILE"));
}

void Tree(ScriptRun&, Arguments& arguments) {
  // An empty name stands for the whole hierarchy. A name that matches nothing prints nothing and
  // does not fail the script.
  fmt::print("{}", Onlooker::DescribeTree(arguments.IsEmpty() ? "" : arguments.Take("NAME")));
}

const Registered<Verb> kVerbs[] = {
    {{"wait", "[SECONDS|NAME]", "Lets time pass; or waits for an object, or the first window.",
      Wait}},
    {{"wait-gone", "NAME", "Waits until no such object or label is active.", WaitGone}},
    {{"wait-scene", "NAME", "Waits until the scene is loaded.", WaitScene}},
    {{"patience", "SECONDS", "Sets how long verbs wait before they fail (30).", Patience}},
    {{"expect", "TEXT", "Waits for a label that contains the text.", Expect}},
    {{"expect-no", "NAME|TEXT", "Fails if it is there now.", ExpectNo}},
    {{"expect-notification", "TEXT",
      "Waits for a scheduled notification whose title or text contains it.", ExpectNotification}},
    {{"expect-no-notification", "TEXT", "Waits until no scheduled notification contains it.",
      ExpectNoNotification}},
    {{"screenshot", "FILE.png", "Draws the screen.", Screenshot}},
    {{"tree", "[NAME]", "Prints the active objects with their components and places.", Tree}},
};

}  // namespace
}  // namespace harness
