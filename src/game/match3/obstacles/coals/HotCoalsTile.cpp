#include "game/match3/obstacles/coals/HotCoalsTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(HotCoalsTile) {}

}  // namespace quillmoor
