#include "game/match3/obstacles/broken/BrokenTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BrokenTile) {}

}  // namespace quillmoor
