/*
 * Leaves a level by pushing the loading screen and loading another scene, or the same one for a
 * restart. `ReturnToFrontEnd` picks the destination from the game mode on the `BlackBoard`, whose
 * `isRestart` flag each exit sets or clears before its load begins. The way to the level map goes
 * on after the scene has loaded: it opens the map window, loads the map and removes the transition
 * once the map is ready.
 */
#include "game/startup/utils/LevelExits.h"

#include "engine/scene/Scenes.h"
#include "game/match3/config/BlackBoard.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

void LevelExits::RestartMatch3Level() {
  BlackBoard::Instance()->isRestart = true;
  LoadingScreen::PushLoadingScreen()->LoadScene(Scenes::Active()->Name(), true);
  OnRestartMatch3Level();
}

void LevelExits::ReturnToFrontEnd(Action<> introCallback) {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->cameFromGame = true;
  const auto mode = context->gameMode;
  // Without a game mode the player also goes to the meta game.
  if (!mode || !mode->leavesToLevelMap())
    return GoToMetagameFromGameOrEvent(std::move(introCallback));
  if (introCallback) introCallback();
  // The loading screen must not close with the scene load, because the map is built only
  // afterwards; `HandleOnLevelMapReady` pops the transition instead.
  GoToLevelMapFromGameOrEvent(mode->levelMapSkin(), false);
}

void LevelExits::GoToMetagameFromGameOrEvent(Action<> introCallback) {
  BlackBoard::Instance()->isRestart = false;
  const Ref<LoadingScreen> screen = LoadingScreen::PushLoadingScreen();
  if (introCallback) screen->IntroCompleted().OnDone(screen, std::move(introCallback));
  screen->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
}

void LevelExits::GoToLevelMapFromGameOrEvent(Shared<LevelMapSkinData> skin,
                                             bool closeLoadingScreenOnLoad) {
  BlackBoard::Instance()->isRestart = false;
  const Ref<LoadingScreen> screen = LoadingScreen::PushLoadingScreen();
  // This must be added before `LoadScene`, so that the event cannot be missed. The lambda keeps
  // `skin` alive until then.
  screen->SceneLoaded.AddOwnerless([skin] { HandleLeveMapSceneLoaded(skin); });
  screen->LoadScene(QuillmoorConstants::LEVEL_MAP_SCENE, closeLoadingScreenOnLoad);
}

Task<> LevelExits::HandleLeveMapSceneLoaded(Shared<LevelMapSkinData> skin) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Looks the window up afresh at each call, since there may be no current window yet or a
  // different one.
  const auto findMap = [windows] {
    return windows->currentWindow ? windows->currentWindow->windowLogic.As<LevelMapWindowLogic>()
                                  : nullptr;
  };
  windows->NavigateTo("LevelMap");
  co_await Until([findMap] { return bool(findMap()); });
  // Subscribed before the map loads, so that its ready event is not missed.
  findMap()->OnLevelMapReady.Add(&HandleOnLevelMapReady);
  co_await findMap()->LoadLevelMap(skin);
}

void LevelExits::HandleOnLevelMapReady(Ref<LevelMapWindowLogic> window) {
  // Removes itself first, so that one trip to the map pops one transition.
  window->OnLevelMapReady.Remove(&HandleOnLevelMapReady);
  Service::Get<TransitionManager>()->PopTransition();
}

}  // namespace quillmoor
