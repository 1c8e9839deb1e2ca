/*
 * Registers the trigger's five fields with the reflection layer under their member names.
 */
#include "game/tutorials/TutorialTrigger.h"

#include "engine/reflect/Describe.h"
#include "game/tutorials/core/TutorialData.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialTrigger) {
  ENGINE_FIELDS(triggerId, triggerType, tutorialData, enabled, isRepeatable);
}

}  // namespace quillmoor
