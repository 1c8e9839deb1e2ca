/*
 * Runs an act whose length is set by clips: DoAction picks a cage, the controller plays the
 * creature, and OnSaelDestroy returns the actor to idle. Leaving the acting state is what reports
 * the character as done, so every path must enter it and leave it again.
 */
#include "game/match3/actors/behaviours/CageDestroyer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/animation/SaelAnimControllers.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/tray/AppleTray.h"

namespace quillmoor {

ENGINE_DESCRIBE(CageDestroyer) {
  ENGINE_FIELDS(animController);
  ENGINE_METHODS(OnSaelDestroy);
}

void CageDestroyer::Awake() {
  if (!animController) animController = GetComponent<SaelWreckageAnimController>();
}

void CageDestroyer::DoAction() {
  // On its turn it takes the first cage still on the board.
  if (!Match3Manager::IsInstanceValid()) return;
  const auto board = Match3Manager::Instance()->ActiveBoard();
  if (board) {
    for (const auto& tray : board->sceneObject->GetComponentsInChildren<AppleTray>()) {
      if (tray) {
        DoDestroy(tray);
        return;
      }
    }
  }
  // No cage is left: the act is empty, and still ends.
  ChangeStateToAction();
  // Passing through the acting state makes ExitActionState report the end, even with nothing to
  // break.
  ChangeStateToIdle();
}

void CageDestroyer::DoDestroy(Ref<AppleTray> cage) {
  if (animController) animController->DoDestroy(cage);
  ChangeStateToAction();
  // With no controller, no clip would call back, and the act would not end.
  if (!animController) OnSaelDestroy();
}

void CageDestroyer::OnSaelDestroy() { ChangeStateToIdle(); }

void CageDestroyer::EnterActionState(const ValueMap& /*parameters*/) { StopHints(); }

void CageDestroyer::ExitActionState(Shared<FSMState> /*nextState*/) {
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

}  // namespace quillmoor
