/*
 * Finds the behaviour on its own object and starts with no act running; FinishAction is also
 * exposed to the engine's reflection.
 */
#include "game/match3/actors/animation/AbstractAnimationBehaviour.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractAnimationBehaviour) { ENGINE_METHODS(FinishAction); }

void AbstractAnimationBehaviour::Awake() {
  baseBehaviour = GetComponent<AbstractBaseBehaviour>();
  isDoingAction = false;
}

}  // namespace quillmoor
