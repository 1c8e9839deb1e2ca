// The testers' tools, which the setting "debug.tools" brings out: the slide-in panel and its pages,
// the console over the game and the log beside the panel.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/system/Settings.h"
#include "game/debug/estate/VastmarkEstateDebugUtilities.h"
#include "game/match3/config/BlackBoard.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

/// Each picture and the buttons that lead to it from the panel's home page.
const std::vector<std::pair<std::string, std::vector<std::string>>> kPanelPages = {
    {"home", {}},
    {"traveler", {"Traveler Options >>> "}},
    {"engagement", {"Player Engagement Stratification Service"}},
    {"windows", {"Debug Windows >>> "}},
};

std::vector<std::string> ListPages() {
  std::vector<std::string> names;
  for (const auto& [name, taps] : kPanelPages) names.push_back(name);
  return names;
}

void ShowPage(apps::HeadlessGame& game, const std::string& item) {
  engine::Settings::Set("debug.tools", "true");
  ReachBackdrop(game, Backdrop::home);
  game.OpenDisplay();
  apps::Player player(game);
  player.Tap("PanelButton");
  player.WaitForText("Traveler Options >>> ");
  for (const auto& [name, taps] : kPanelPages) {
    if (name != item) continue;
    for (const std::string& tap : taps) {
      player.Tap(tap);
      player.WaitForText("Back");
    }
  }
  game.StepSeconds(1.5);
}

const Registered<Exhibit> kDebugPanel({"debug-panel", ListPages, ShowPage});

/// The console opened out, with a line of each kind, over the home screen.
void ShowConsole(apps::HeadlessGame& game, const std::string& item) {
  engine::Settings::Set("debug.tools", "true");
  ReachBackdrop(game, Backdrop::home);
  game.OpenDisplay();
  if (item == "log") {
    engine::Log::Info("The lanterns along the jetty are lit.");
    engine::Log::Warning("The ferry is running five minutes late.");
    game.StepSeconds(0.5);
    apps::Player(game).Tap("ConsoleButton");
  }
  if (item == "console") {
    engine::Input::InjectKeyPress(engine::Key::F2);
    engine::Log::Info("The lanterns along the jetty are lit.");
    engine::Log::Warning("The ferry is running five minutes late.");
    engine::Log::Info("<Race> Mossback joined the race with 12 points.");
  }
  game.StepSeconds(1);
}

const Registered<Exhibit> kDebugConsole(
    {"debug-console", [] { return std::vector<std::string>{"console", "folded", "log"}; },
     ShowConsole});

/// The estate's debug menu over the village, with its first set chosen.
void ShowEstateMenu(apps::HeadlessGame& game, const std::string& item) {
  engine::Settings::Set("debug.tools", "true");
  ReachBackdrop(game, Backdrop::village);
  game.OpenDisplay();
  const auto made =
      engine::Instantiate(engine::Assets::Get<engine::SceneObject>("VastmarkEstateDeviceDebugger"));
  game.Step();
  const auto menu = made->GetComponent<quillmoor::VastmarkEstateDeviceDebugger>();
  if (item == "set" && menu && !menu->Utilities()->DecoSets().empty()) {
    menu->Utilities()->SelectDecoSet(menu->Utilities()->DecoSets().front());
  }
  game.StepSeconds(0.5);
}

const Registered<Exhibit> kEstateMenu({"debug-estate",
                                       [] { return std::vector<std::string>{"sets", "set"}; },
                                       ShowEstateMenu});

/// The level select lists the levels of the map in play, the first six won.
const Registered<WindowStage> kLevelSelect(
    {.name = "NivoraDebugLevelSelect", .backdrop = Backdrop::start, .open = [](auto& game) {
       ReachTheEvents(game, "2026-12-30T10:00:00Z", 6);
       quillmoor::BlackBoard::Instance()->SetCurrentMap("Primary");
       quillmoor::WindowManager::Instance()->NavigateTo("NivoraDebugLevelSelect");
     }});

/// The event windows while the lantern festival and the other events of its days run.
void OpenDuringTheEvents(apps::HeadlessGame& game, const char* window) {
  ReachTheEvents(game, "2026-12-30T10:00:00Z", 6);
  quillmoor::WindowManager::Instance()->NavigateTo(window);
}
const Registered<WindowStage> kEventDebug({.name = "NivoraDebugEvent",
                                           .backdrop = Backdrop::start,
                                           .open = [](auto& game) {
                                             OpenDuringTheEvents(game, "NivoraDebugEvent");
                                           }});
const Registered<WindowStage> kEventSchedule(
    {.name = "NivoraDebugEventSelector", .backdrop = Backdrop::start, .open = [](auto& game) {
       OpenDuringTheEvents(game, "NivoraDebugEventSelector");
     }});

/// The story progress lists the arcs of the room the village shows.
const Registered<WindowStage> kMetaProgress({.name = "NivoraDebugMetaProgress",
                                             .backdrop = Backdrop::village});

}  // namespace
}  // namespace harness
