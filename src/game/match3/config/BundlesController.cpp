/*
 * Loads the levels list, waits for the level documents to download and then hands the parsed map
 * to GameManager. InitComponent starts this task without awaiting it, so its caller learns the
 * outcome from configurationLoaded or loadError. An exception from the list ends the task before
 * the download begins.
 */
#include "game/match3/config/BundlesController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Downloads.h"
#include "engine/reflect/Describe.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/startup/boot/GameManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

ENGINE_DESCRIBE(BundlesController) {}

void BundlesController::InitComponent() {
  configurationLoaded = false;
  loadError.clear();
  LoadConfiguration();
}

Task<> BundlesController::LoadConfiguration() {
  if (platform::Preferences::GetString("APP_VERSION") != platform::Device::Profile().appVersion) {
    CrashlyticsController::SendBreadCrum("[Check Local Files] New version, cleaning data");
  }
  try {
    co_await LoadLevelsList();
  } catch (const std::exception& error) {
    loadError = fmt::format("The levels list cannot be loaded: {}", error.what());
    co_return;
  }

  // A failed download is no reason to stop: each level is fetched again as it opens.
  co_await *Downloads::Start({"match3_levels"});
  platform::Preferences::Save();
  GameManager::Instance()->SetMapConfig(mapConfig);
  // Set last, so that whoever sees it true also finds the map configuration in GameManager.
  configurationLoaded = true;
}

Task<> BundlesController::LoadLevelsList() {
  const AssetReference list = GameManager::Instance()->levelsJsonRef;
  const auto text = co_await list.Load<TextAsset>();
  // LoadConfiguration catches this and turns it into loadError, so the address reaches the
  // message.
  if (!text) throw std::runtime_error(fmt::format("there is no text \"{}\"", list.address));
  mapConfig = LevelsJson::Parse(text->text);
  list.Release();
}

}  // namespace quillmoor
