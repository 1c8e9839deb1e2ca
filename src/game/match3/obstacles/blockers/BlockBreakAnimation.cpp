#include "game/match3/obstacles/blockers/BlockBreakAnimation.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlockBreakAnimation) {}

}  // namespace quillmoor
