/*
 * Registers the base power-up action for reflection, with no fields listed.
 */
#include "game/match3/effects/powerups/AbstractPowerUpAction.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractPowerUpAction) {}

}  // namespace quillmoor
