/*
 * Brings the player into the village once the game manager is ready. Entry resets the match-3
 * blackboard, saves, starts the music and opens the window, then waits for the window manager
 * before it takes the loading screen away.
 */
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

/// Receives the player in the village: opens its screen, starts its music, saves, and lifts the
/// loading screen.
class VillageEntrance : public Component {
  ENGINE_TYPE(VillageEntrance, Component)

 protected:
  void Start() override { GameManager::WhenReady({this, &VillageEntrance::Enter}); }

 private:
  Task<> Enter();

  std::string _windowId;
  std::string _musicAudioKey;
};

ENGINE_DESCRIBE(VillageEntrance) { ENGINE_FIELDS(_windowId, _musicAudioKey); }

Task<> VillageEntrance::Enter() {
  MetaMatch3Bridge::ResetBlackboard();
  GameManager::Instance()->SaveGame();
  if (const auto audio = AudioManager::Instance()) audio->PlayMusic(_musicAudioKey);

  const Ref<WindowManager> windows = WindowManager::Instance();
  // The first entry has to start the window manager, which takes the opening window with it; later
  // entries only navigate.
  if (windows->Initialized) {
    windows->NavigateTo(_windowId);
  } else {
    co_await windows->Init(_windowId);
  }
  // The lambda holds its own copy of the reference because it is called again after this coroutine
  // has suspended.
  co_await Until([windows] { return windows->isReady(); });
  // Pops only when a loading screen is up, so that no other transition is taken off.
  if (LoadingScreen::GetActiveLoadingScreen()) Service::Get<TransitionManager>()->PopTransition();
}

}  // namespace quillmoor
