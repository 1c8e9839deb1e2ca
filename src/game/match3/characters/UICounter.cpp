/*
 * Registers the two HUD widget types for reflection, without described fields.
 */
#include "game/match3/characters/UICounter.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIObject) {}
ENGINE_DESCRIBE(UICounter) {}

}  // namespace quillmoor
