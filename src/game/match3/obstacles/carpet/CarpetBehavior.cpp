#include "game/match3/obstacles/carpet/CarpetBehavior.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CarpetBehavior) {}

}  // namespace quillmoor
