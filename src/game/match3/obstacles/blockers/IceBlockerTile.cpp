/*
 * Registers the ice block for reflection, with no fields of its own.
 */
#include "game/match3/obstacles/blockers/IceBlockerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(IceBlockerTile) {}

}  // namespace quillmoor
