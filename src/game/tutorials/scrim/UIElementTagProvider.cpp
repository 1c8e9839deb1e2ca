/*
 * Registers UIElementTagProvider with the engine's reflection, describing no fields.
 */
#include "game/tutorials/scrim/UIElementTagProvider.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIElementTagProvider) {}

}  // namespace quillmoor
