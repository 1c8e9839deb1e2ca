/*
 * Describes the cake maker for reflection, with no fields of its own.
 */
#include "game/match3/obstacles/coverers/CakeMaker.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CakeMaker) {}

}  // namespace quillmoor
