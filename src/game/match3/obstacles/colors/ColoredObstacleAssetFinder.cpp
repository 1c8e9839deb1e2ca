#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ColoredObstacleAssetFinder) {}

}  // namespace quillmoor
