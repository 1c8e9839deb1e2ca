/*
 * Gives the engine's reflection the animator and the two trigger names, by their member names.
 */
#include "game/map/actors/AbstractIdleActorController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractIdleActorController) {
  ENGINE_FIELDS(onWinTrigger, onEndedLoadingScreenTrigger, myAnimator);
}

}  // namespace quillmoor
