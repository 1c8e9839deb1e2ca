#include "game/match3/obstacles/troll/TrollBallStructure.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollBallStructure) {}

}  // namespace quillmoor
