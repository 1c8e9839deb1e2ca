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

void Travel::Awake() { NotBuiltYet("rooms"); }
void Travel::OnDestroy() { Unsubscribe(); }
void Travel::TravelToDestination() { NotBuiltYet("rooms"); }
void Travel::OnExitAnimationFinished() { NotBuiltYet("rooms"); }
void Travel::LoadScene() { NotBuiltYet("rooms"); }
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
