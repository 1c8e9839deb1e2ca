/*
 * Registers ScrimSystem with the engine's reflection, describing no fields.
 */
#include "game/tutorials/scrim/ScrimSystem.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScrimSystem) {}

}  // namespace quillmoor
