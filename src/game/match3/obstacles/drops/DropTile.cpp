#include "game/match3/obstacles/drops/DropTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DropTile) {}

}  // namespace quillmoor
