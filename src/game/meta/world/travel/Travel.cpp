/*
 * Moves the view to another virtual camera behind a screen effect. A travel plays the exit
 * animation, whose end event shifts the camera priorities and starts the entrance animation, whose
 * end event removes the handlers and permits the next travel. Both animations must raise their end
 * events, since `_isTravelling` stays set until the second one arrives.
 */
#include "game/meta/world/travel/Travel.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TravelScreenTransitionManager) {
  ENGINE_METHODS(ExitAnimationFinished, EntranceAnimationFinished);
}
ENGINE_DESCRIBE(Travel) {
  ENGINE_FIELDS(_virtualCameraToTravelTo, _transitionController, _followRigBrain);
  ENGINE_METHODS(TravelToDestination);
}

void Travel::Awake() {
  if (_transitionController)
    _travelScreenTransitionManager =
        _transitionController->GetComponent<TravelScreenTransitionManager>();
}

void Travel::OnDestroy() { Unsubscribe(); }

void Travel::TravelToDestination() {
  // A second tap during the effect would shift the cameras' priorities twice.
  if (_isTravelling || !_transitionController || !_travelScreenTransitionManager) return;
  _isTravelling = true;
  // Subscribed only while a travel runs, so this component does not react when another one plays
  // the effect through the same transition manager.
  _travelScreenTransitionManager->OnExitAnimationFinished.Add(this,
                                                              &Travel::OnExitAnimationFinished);
  _travelScreenTransitionManager->OnEntranceAnimationFinished.Add(
      this, &Travel::OnEntranceAnimationFinished);
  _transitionController->Play(EXIT_ANIMATION);
}

void Travel::OnExitAnimationFinished() {
  LoadScene();
  if (_transitionController) _transitionController->Play(ENTRANCE_ANIMATION);
}

void Travel::LoadScene() {
  // Without a target the priorities stay as they are, but the entrance animation still plays and
  // ends the travel.
  if (!_virtualCameraToTravelTo) return;
  // A room's scene cannot name the meta scene's brain; the highest camera is the one it shows.
  const auto current =
      _followRigBrain ? _followRigBrain->ActiveVirtualCamera() : VirtualCamera::Highest();
  // The shift is relative: priorities 10 and 9 become 9 and 10. A target must start at most one
  // step below the current camera to end above it.
  if (current) current->priority -= 1;
  _virtualCameraToTravelTo->priority += 1;
}

void Travel::OnEntranceAnimationFinished() {
  Unsubscribe();
  _isTravelling = false;
}

void Travel::Unsubscribe() {
  if (!_travelScreenTransitionManager) return;
  _travelScreenTransitionManager->OnExitAnimationFinished.Remove(this,
                                                                 &Travel::OnExitAnimationFinished);
  _travelScreenTransitionManager->OnEntranceAnimationFinished.Remove(
      this, &Travel::OnEntranceAnimationFinished);
}

}  // namespace quillmoor
