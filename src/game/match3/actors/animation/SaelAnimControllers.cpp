/*
 * Turns requests and clip callbacks into animator triggers and reports the broken cage to its
 * actor. In the wreckage controller, DoDestroy stores the cage and sends the background creature
 * out, OnBackgroundSaelExit brings on the board one, OnSaelDestroy breaks the stored cage, and
 * OnBoardSaelExit brings the background creature back. The dropper controller only fires triggers.
 */
#include "game/match3/actors/animation/SaelAnimControllers.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/actors/behaviours/CageDestroyer.h"
#include "game/match3/actors/behaviours/DropperDestroyer.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/obstacles/tray/AppleTray.h"

namespace quillmoor {

ENGINE_DESCRIBE(SaelWreckageAnimController) {
  ENGINE_FIELDS(backgroundSaelAnimator, boardSaelAnimator, backgroundEnterTrigger,
                boardEnterTrigger, offset);
  ENGINE_METHODS(BackgroundSaelDoOut, OnBackgroundSaelExit, OnBoardSaelExit, OnSaelDestroy);
}
ENGINE_DESCRIBE(SaelDropperAnimController) {
  ENGINE_FIELDS(boardSaelAnimator);
  ENGINE_METHODS(SaelDoWin, SaelDoAction, DoActionDestroy);
}

void SaelWreckageAnimController::Awake() { destroyer = GetComponent<CageDestroyer>(); }

void SaelWreckageAnimController::DoDestroy(Ref<AppleTray> cage) {
  currentCageToDestroy = cage;
  BackgroundSaelDoOut();
}

void SaelWreckageAnimController::BackgroundSaelDoOut() {
  if (backgroundSaelAnimator) backgroundSaelAnimator->SetTrigger("Exit");
}

void SaelWreckageAnimController::OnBackgroundSaelExit() {
  // An empty trigger name skips this step.
  if (boardSaelAnimator && !boardEnterTrigger.empty())
    boardSaelAnimator->SetTrigger(boardEnterTrigger);
}

void SaelWreckageAnimController::OnBoardSaelExit() {
  if (backgroundSaelAnimator && !backgroundEnterTrigger.empty())
    backgroundSaelAnimator->SetTrigger(backgroundEnterTrigger);
}

void SaelWreckageAnimController::SetPositionSaelInBoard(Vec2 screenPosition) {
  const auto camera = ZRGame::CurrentWorldCamera();
  if (!camera || !boardSaelAnimator) return;
  // A screen point needs a depth to become a world point; the creature's own keeps it as far from
  // the camera as it was. The offset is added afterwards, in world units.
  const Vec3 depth = camera->WorldToScreenPoint(boardSaelAnimator->transform->Position());
  const Vec3 world = camera->ScreenToWorldPoint(Vec3(screenPosition, depth.z));
  boardSaelAnimator->transform->SetPosition(world + offset);
}

void SaelWreckageAnimController::OnSaelDestroy() {
  // The exchange forgets the cage, so a repeated call cannot break it twice. The actor is told
  // last, as that ends its act.
  if (const auto cage = std::exchange(currentCageToDestroy, nullptr)) cage->DestroyCagePanel(true);
  if (destroyer) destroyer->OnSaelDestroy();
}

void SaelDropperAnimController::Awake() { destroyer = GetComponent<DropperDestroyer>(); }

void SaelDropperAnimController::SaelDoWin() {
  if (boardSaelAnimator) boardSaelAnimator->SetTrigger("Win");
}

void SaelDropperAnimController::SaelDoAction() {
  if (boardSaelAnimator) boardSaelAnimator->SetTrigger("Action");
}

}  // namespace quillmoor
