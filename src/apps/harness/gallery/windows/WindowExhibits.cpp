/*
 * Makes a gallery picture of each window in the window database, except those whose stage hands
 * them to another family through `shownBy`. ShowWindow looks up the optional stage by id, lets it
 * prepare, brings the game to the backdrop and only then opens the window. The backdrops build on
 * each other: the village is reached from the home screen, and the home screen through the terms
 * and age gate.
 */
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Codec.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace harness {

using namespace quillmoor;

namespace {

/// A level of the main map that opens on a plain board, with no lesson over it.
constexpr char kBackdropLevel[] = "4";

/// Every window of the database but those that other pictures show.
std::vector<std::string> ListWindows() {
  std::vector<std::string> ids;
  for (const std::string& id : WindowIds()) {
    const WindowStage* stage = Registered<WindowStage>::Find(id);
    if (!stage || stage->shownBy.empty()) ids.push_back(id);
  }
  return ids;
}

void PassTheGate(apps::HeadlessGame& game) {
  apps::Player player(game);
  player.WaitForFirstWindow();
  player.PassTheTermsAndAgeGate();
  player.WaitFor("HomeMain");
}

void EnterTheVillage(apps::HeadlessGame& game) {
  PassTheGate(game);
  apps::Player player(game);
  player.Tap("HomeMain/Start");
  player.TakeTheWelcomeReward();
  player.WaitFor("MetaGameMain");
}

void ShowWindow(apps::HeadlessGame& game, const std::string& id) {
  const WindowStage* stage = Registered<WindowStage>::Find(id);
  // Has to precede ReachBackdrop, whose waits carry the game through start-up and past the point
  // where these settings are read.
  if (stage && stage->prepare) stage->prepare();
  ReachBackdrop(game, stage ? stage->backdrop : Backdrop::home);
  game.StepSeconds(2);
  game.OpenDisplay();
  if (stage && stage->open) {
    // A stage's `open` takes over entirely, so its `parameters` are then not used.
    stage->open(game);
  } else {
    WindowManager::Instance()->NavigateTo(
        id, stage && stage->parameters ? stage->parameters() : nullptr);
  }
  // Without a stage, a temporary WindowStage supplies the default of 3 seconds, which keeps that
  // number in one place.
  game.StepSeconds(stage ? stage->settle : WindowStage().settle);
}

const Registered<Exhibit> kWindows({"windows", ListWindows, ShowWindow});

}  // namespace

std::vector<std::string> WindowIds() {
  const auto text = Assets::Get<TextAsset>(WindowManager::WINDOW_DATABASE_ASSET_KEY);
  WindowManagerDatabase database;
  // If the asset is not found, the database stays as constructed and nothing is read into it.
  if (text) ReadJson(Json::Parse(text->text, WindowManager::WINDOW_DATABASE_ASSET_KEY), database);
  std::vector<std::string> ids;
  for (const WindowData& data : database.windowsData) ids.push_back(data.windowId);
  return ids;
}

void ReachBackdrop(apps::HeadlessGame& game, Backdrop backdrop) {
  switch (backdrop) {
    case Backdrop::start:
      apps::Player(game).WaitForFirstWindow();
      break;
    case Backdrop::home:
      PassTheGate(game);
      break;
    case Backdrop::village:
      EnterTheVillage(game);
      break;
    case Backdrop::level:
      apps::LevelDriver(game).Start(kBackdropLevel);
      break;
  }
}

}  // namespace harness
