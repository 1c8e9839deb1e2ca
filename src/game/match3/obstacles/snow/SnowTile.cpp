#include "game/match3/obstacles/snow/SnowTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowTile) {}

}  // namespace quillmoor
