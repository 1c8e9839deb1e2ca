/*
 * Offers each window id in the game's window database as an exhibit, and shows one by starting the
 * game and sending its window manager there.
 */
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/Player.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Codec.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace harness {
namespace {

using namespace quillmoor;

/// Every window of the database, opened as the game would with no parameters.
std::vector<std::string> ListWindows() {
  const auto text = Assets::Get<TextAsset>(WindowManager::WINDOW_DATABASE_ASSET_KEY);
  WindowManagerDatabase database;
  // Without the database asset the list is simply empty.
  if (text) ReadJson(Json::Parse(text->text, WindowManager::WINDOW_DATABASE_ASSET_KEY), database);
  std::vector<std::string> ids;
  for (const WindowData& data : database.windowsData) ids.push_back(data.windowId);
  return ids;
}

void ShowWindow(apps::HeadlessGame& game, const std::string& id) {
  // The game's own first window comes up before the navigation, so the requested one is opened in
  // a game that has finished starting.
  apps::Player(game).WaitForFirstWindow();
  game.StepSeconds(2);
  game.OpenDisplay();
  WindowManager::Instance()->NavigateTo(id);
  game.StepSeconds(3);
}

const Registered<Exhibit> kWindows({"windows", ListWindows, ShowWindow});

}  // namespace
}  // namespace harness
