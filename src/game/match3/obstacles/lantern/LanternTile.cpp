#include "game/match3/obstacles/lantern/LanternTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LanternTile) {}

}  // namespace quillmoor
