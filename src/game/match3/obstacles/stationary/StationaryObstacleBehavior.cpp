#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(StationaryObstacleBehavior) {}

}  // namespace quillmoor
