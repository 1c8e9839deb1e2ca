#include "game/meta/cinematics/DynamicTimelineBinding.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DynamicTimelineBinding) {}

}  // namespace quillmoor
