#include "game/tutorials/TutorialTrigger.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

// The tutorial is set by code until tutorials have assets of their own.
ENGINE_DESCRIBE(TutorialTrigger) { ENGINE_FIELDS(triggerId, triggerType, enabled, isRepeatable); }

}  // namespace quillmoor
