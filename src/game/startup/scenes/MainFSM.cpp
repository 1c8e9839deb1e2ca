/*
 * Sets up the main scene once the game is ready: the window first, then the home state, then the
 * version check, which may push an update state on top of it. OnApplicationFocus later uses the
 * states kept here to decide whether a forced update has to be pushed again.
 */
#include "game/startup/scenes/MainFSM.h"

#include "engine/reflect/Describe.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/home/HomeMainState.h"
#include "game/ui/screens/update/UpdateVersionStates.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

constexpr char kHomeWindow[] = "HomeMain";

ENGINE_DESCRIBE(MainFSM) {}

void MainFSM::Awake() { GameManager::WhenReady({this, &MainFSM::HandleOnGameManagerReady}); }

std::string MainFSM::FirstWindow() {
  const auto user = Service::Get<MemoryCard>()->user;
  // The order is the priority: a player with neither accepted terms nor an age gets the terms. A
  // call names one window, so later conditions wait for a later call.
  if (!user->GetUserAcceptedTOS()) return "TermsOfServicePopup";
  if (user->GetUserSunsetModalAvailable()) return "SunsetPopup";
  if (user->GetAge() < 0) return "NivoraAgeGatePopup";
  return kHomeWindow;
}

Task<> MainFSM::InitComponent() {
  _stateMachine = MakeShared<StateMachine>();
  BlackBoard::Instance()->sceneObject->SetActive(true);
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows->Initialized) {
    windows->NavigateTo(FirstWindow());
  } else {
    co_await windows->Init(kHomeWindow);
    // The component may have been destroyed during the wait, and its members must then not be
    // touched.
    if (IsDestroyed()) co_return;
  }
  _homeState = MakeShared<HomeMainState>();
  // Must precede the version check, so that an update state lies above home.
  _stateMachine->SetState(_homeState);
  CheckAppVersion();
}

void MainFSM::CheckAppVersion() {
  const auto versions = Service::Get<AbstractVersionUpdateService>();
  if (!versions) return;
  versions->GetConfigVersionsIfAny();
  if (versions->ShouldForceUpdate()) {
    // Kept for OnApplicationFocus. A recommended update is not kept, so it does not come back on
    // focus.
    _requiredUpdateState = MakeShared<UpdateVersionRequiredState>();
    _stateMachine->PushState(_requiredUpdateState);
  } else if (versions->ShouldRecommendUpdate()) {
    _stateMachine->PushState(MakeShared<UpdateVersionRecommendedState>());
  }
}

void MainFSM::OnApplicationFocus(bool focused) {
  // _requiredUpdateState is tested before the state machine, which does not exist until
  // InitComponent has run. Requiring home on top keeps the update from being pushed twice.
  if (!focused || !_requiredUpdateState || _stateMachine->GetState() != _homeState) return;
  if (Service::Get<AbstractVersionUpdateService>()->ShouldForceUpdate())
    _stateMachine->PushState(_requiredUpdateState);
}

}  // namespace quillmoor
