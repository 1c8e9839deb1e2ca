/*
 * Once the game is ready, creates a state machine with a single state, activates the BlackBoard's
 * scene object and brings up the age window.
 */
#include "game/startup/scenes/AgeGateFSM.h"

#include "engine/reflect/Describe.h"
#include "game/match3/config/BlackBoard.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

constexpr char kAgeWindow[] = "AgeConfirmMain";

ENGINE_DESCRIBE(AgeGateFSM) { ENGINE_FIELDS(menuState); }

void AgeGateFSM::Awake() { GameManager::WhenReady({this, &AgeGateFSM::InitComponent}); }

void AgeGateFSM::InitComponent() {
  // ChangeStateToMenu uses this pointer, so it may be called only after this has run.
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "Age Gate FSM";
  fsm->AddFSMState(menuState);
  BlackBoard::Instance()->sceneObject->SetActive(true);
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows->Initialized) {
    windows->NavigateTo(kAgeWindow);
  } else {
    windows->Init(kAgeWindow);
  }
}

}  // namespace quillmoor
