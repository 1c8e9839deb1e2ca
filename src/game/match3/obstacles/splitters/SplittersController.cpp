#include "game/match3/obstacles/splitters/SplittersController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SplittersController) {}

}  // namespace quillmoor
