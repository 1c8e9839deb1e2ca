/*
 * Describes the ordered list of offers to the engine's reflection.
 */
#include "game/config/extenders/StackedExtendersConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(StackedExtendersConfig) { ENGINE_FIELDS(stackedExtenderOffers); }

}  // namespace quillmoor
