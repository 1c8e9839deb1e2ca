/*
 * Registers the type with the engine's reflection, listing no fields for it.
 */
#include "game/map/actors/PotholeController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PotholeController) {}

}  // namespace quillmoor
