#include "game/match3/obstacles/coverers/Sled.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(Sled) {}

}  // namespace quillmoor
