/*
 * Registers the trigger list as the asset's one described field.
 */
#include "game/tutorials/TutorialTriggerData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialTriggerData) { ENGINE_FIELDS(triggers); }

}  // namespace quillmoor
