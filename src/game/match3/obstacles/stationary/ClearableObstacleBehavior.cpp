#include "game/match3/obstacles/stationary/ClearableObstacleBehavior.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ClearableObstacleBehavior) {}

}  // namespace quillmoor
