#include "game/match3/obstacles/snow/SnowConeTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowConeTile) {}

}  // namespace quillmoor
