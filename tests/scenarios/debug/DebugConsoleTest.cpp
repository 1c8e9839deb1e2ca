/*
 * Checks the log console and the frame-rate counter that the debug tools bring: which lines the
 * console keeps, how filters and search choose among them, how the function keys change it, and
 * where the counter stands on the screen. Tests that need these overlays switch the setting on and
 * then boot. Lines reach the console either through Log, followed by some steps of the game, or
 * directly through LogCallback.
 */
#include "apps/shared/Onlooker.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/immediate/ImmediateUi.h"
#include "game/debug/console/DebugScreen.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class DebugConsoleTest : public ScenarioTest {
 protected:
  Ref<DebugScreen> BootWithConsole() {
    // The setting has to be in place before Boot; a game booted without it has no DebugScreen to
    // find.
    Settings::Set("debug.tools", "true");
    Boot();
    return FindComponent<DebugScreen>();
  }
  // Asks each kept line whether it would be drawn for this search and gathers the texts of those
  // that would, in log order. With an empty search only the type filters decide.
  static std::vector<std::string> Shown(const DebugScreen& console, std::string_view search = {}) {
    std::vector<std::string> shown;
    for (const auto& line : console.Logs()) {
      if (line.CanDrawLogInfo(search)) shown.push_back(line.condition);
    }
    return shown;
  }
};

TEST_F(DebugConsoleTest, WithoutTheToolsNeitherOverlayIsThere) {
  Boot();
  EXPECT_FALSE(FindComponent<DebugScreen>());
  EXPECT_FALSE(FindComponent<FPSCounter>());
  EXPECT_FALSE(ImmediateUi::HasPasses());
}

TEST_F(DebugConsoleTest, TheConsoleKeepsTheLogAndItsChannelsAndTheCounterItsFigure) {
  const auto console = BootWithConsole();
  ASSERT_TRUE(console);
  // The channel tag in angle brackets is part of what must be kept: the line is looked for below
  // with the tag still in front.
  Log::Info("<Race> The ferry left the jetty");
  Log::Warning("The lanterns are low on oil");
  Game().Step();
  Game().Step();
  const auto shown = Shown(*console);
  EXPECT_NE(std::ranges::find(shown, "<Race> The ferry left the jetty"), shown.end());
  EXPECT_NE(std::ranges::find(shown, "The lanterns are low on oil"), shown.end());
  // At least one, not exactly one, because the boot may have logged warnings of its own.
  EXPECT_GE(console->CountOf(LogType::Warning), 1);

  const auto counter = FindComponent<FPSCounter>();
  ASSERT_TRUE(counter);
  Game().StepSeconds(1);
  EXPECT_EQ(counter->Figure(), "60.0");
  EXPECT_EQ(counter->FigureColor(), FPSCounter::ColorOf(60));
}

// The counter stands clear of the testers' panel, which slides in from the left, and of the log.
TEST_F(DebugConsoleTest, TheCounterStandsClearOfThePanelAndTheLog) {
  BootWithConsole();
  const auto counter = FindComponent<FPSCounter>();
  ASSERT_TRUE(counter);
  // The counter's place counts down from the top, a control's bounds up from the bottom.
  const Rect place = counter->Place();
  // Turns the counter's place into bounds that count up from the bottom. On a screen 1000 high, a
  // place at y 10 with a height of 40 gets y 950 and reaches up to 990, still 10 below the top.
  const Rect shown{place.x, ImmediateUi::ScreenSize().y - place.y - place.height, place.width,
                   place.height};
  // A failed ASSERT leaves only this lambda, so the test itself goes on to the next control.
  const auto expectClear = [&](std::string_view name) {
    const auto found = apps::Onlooker::Find(name);
    ASSERT_FALSE(found.empty()) << name;
    const Rect bounds = found.front()->GetComponent<RectTransform>()->ScreenRect();
    // A control still folded to no width would prove little by not overlapping, so its width is
    // checked first.
    EXPECT_GT(bounds.width, 0) << name;
    EXPECT_FALSE(bounds.Overlaps(shown)) << "the counter stands over " << name;
  };
  Player().Tap("PanelButton");
  Player().WaitForText("Traveler Options >>> ");
  // The panel gets a second to finish sliding in, since its bounds are measured where it comes to
  // rest.
  Game().StepSeconds(1);
  expectClear("DebugTools/Dock/Panel");
  Player().Tap("ConsoleButton");
  Player().WaitFor("LogConsole");
  Game().StepSeconds(1);
  expectClear("LogConsole");
}

TEST_F(DebugConsoleTest, FiltersAndTheSearchDecideWhatIsShown) {
  const auto console = BootWithConsole();
  // Two of the lines carry a stack. Of these four, only the stack of "Boat sank" holds the word
  // error and only the stack of "Oil is low" holds lamp, so a match proves that the stack was
  // searched.
  console->LogCallback("Lantern lit", "", LogType::Info);
  console->LogCallback("A check failed", "", LogType::Assert);
  console->LogCallback("Oil is low", "at the Lamp", LogType::Warning);
  console->LogCallback("Boat sank", "Error in Harbour.Sail", LogType::Exception);

  // The search is case-blind and also looks in the stack.
  EXPECT_EQ(Shown(*console, "error"), std::vector<std::string>{"Boat sank"});
  EXPECT_EQ(Shown(*console, "LAMP"), std::vector<std::string>{"Oil is low"});
  // A search made of blanks counts as no search, so the number of lines shown equals the number
  // kept.
  EXPECT_EQ(Shown(*console, "   ").size(), console->Logs().size());

  console->showInfoLogs = false;
  // Applies the changed field to lines that are already in the log, not just to later ones.
  console->UpdateFilteredLogs();
  const auto shown = Shown(*console);
  EXPECT_EQ(std::ranges::find(shown, "Lantern lit"), shown.end());
  EXPECT_EQ(std::ranges::find(shown, "A check failed"), shown.end())
      << "the information filter hides assertions too";
  EXPECT_NE(std::ranges::find(shown, "Oil is low"), shown.end());
}

TEST_F(DebugConsoleTest, TheFunctionKeysShowAndFoldTheConsole) {
  const auto console = BootWithConsole();
  Game().Step();
  EXPECT_TRUE(console->IsVisible());
  EXPECT_TRUE(console->IsMinimized());
  // The console starts visible but folded. F2 unfolds it and F1 then hides it, and each key press
  // gets two frames to take effect before the state is read.
  Input::InjectKeyPress(Key::F2);
  Game().Step();
  Game().Step();
  EXPECT_FALSE(console->IsMinimized());
  Input::InjectKeyPress(Key::F1);
  Game().Step();
  Game().Step();
  EXPECT_FALSE(console->IsVisible());
}

// The colour changes in steps, not gradually, and the bounds belong to the outer colours: 30 is
// green and 10 is yellow, while 29.9 and 10.01, just inside them, are both red.
TEST(FrameRateColours, ThirtyIsGreenAndTenIsYellow) {
  EXPECT_EQ(FPSCounter::ColorOf(30), (Color{0, 1, 0, 1}));
  EXPECT_EQ(FPSCounter::ColorOf(29.9f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(FPSCounter::ColorOf(10.01f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(FPSCounter::ColorOf(10), (Color{1, 235.f / 255, 4.f / 255, 1}));
}

}  // namespace
}  // namespace quillmoor
