/*
 * Carries out the script lines that stand for a player's or a phone's actions: touches, keys,
 * typing, clock moves, pausing and resizing. The functions take their arguments off the line, then
 * act through run.game or on state that the whole engine shares. The table at the end registers
 * them under the names that scripts use.
 */
#include "apps/harness/script/Verb.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/time/DateTime.h"
#include "engine/window/Screen.h"

namespace harness {
namespace {

using namespace engine;

/// A name, a label, or two numbers: pixels from the bottom left, or fractions when both are
/// below 1.
Vec2 TakePlace(ScriptRun& run, Arguments& arguments) {
  if (!arguments.HasNumber()) return run.player.Locate(arguments.Take("PLACE"));
  // Taken in a statement of its own, since C++ does not fix the order in which a call's arguments
  // are evaluated, and Y could be read first.
  const double x = arguments.TakeNumber("X");
  const Vec2 point(x, arguments.TakeNumber("Y"));
  // On a screen of 800 by 600, "0.5 0.25" becomes 400 150, while "1 0.5" stays in pixels because x
  // is not below 1.
  return point.x < 1 && point.y < 1 ? point * Screen::Size() : point;
}

void Tap(ScriptRun& run, Arguments& arguments) { run.game.Tap(TakePlace(run, arguments)); }

void Swipe(ScriptRun& run, Arguments& arguments) {
  const double seconds = arguments.TakeNumberOption("--seconds", 0.2);
  // Taken before the call below, so that the first PLACE is where the drag starts.
  const Vec2 from = TakePlace(run, arguments);
  run.game.Swipe(from, TakePlace(run, arguments), seconds);
}

void Back(ScriptRun& run, Arguments&) { run.game.PressBack(); }

void TypeText(ScriptRun& run, Arguments& arguments) {
  const bool submits = arguments.TakeFlag("--enter");
  Input::InjectText(arguments.Take("TEXT"));
  if (submits) Input::InjectKeyPress(Key::Enter);
  run.game.DeliverInput();
}

void MoveClock(ScriptRun&, Arguments& arguments) {
  const std::string text = arguments.Take("the time");
  // A span is tried first: "1.00:00:00" moves the clock a day ahead, and text that is no span is
  // read as a date.
  if (const std::optional<TimeSpan> span = TimeSpan::TryParse(text))
    return WallClock::Advance(*span);
  WallClock::Set(DateTime::Parse(text, DateTimeStyle::Universal));
}

void Pause(ScriptRun&, Arguments&) { Application::SetPaused(true); }
void Resume(ScriptRun&, Arguments&) { Application::SetPaused(false); }

void Resize(ScriptRun& run, Arguments& arguments) {
  const Vec2Int size = ParseSize(arguments.Take("the size"));
  Screen::SetSize(size.x, size.y);
  // Runs a frame at the new size before the next line of the script.
  run.game.Step();
}

const Registered<Verb> kVerbs[] = {
    {{"tap", "PLACE", "Taps a name or label once it can be reached, or X Y.", Tap}},
    {{"swipe", "PLACE PLACE [--seconds S]", "Drags a finger from one to the other.", Swipe}},
    {{"back", "", "Presses the back key.", Back}},
    {{"type", "TEXT [--enter]", "Types into the focused field.", TypeText}},
    {{"clock", "d.hh:mm:ss|DATE", "Moves the wall clock by a span, or to a date.", MoveClock}},
    {{"pause", "", "Sends the game to the background.", Pause}},
    {{"resume", "", "Brings it back.", Resume}},
    {{"resize", "WxH", "Changes the size of the screen.", Resize}},
};

}  // namespace
}  // namespace harness
