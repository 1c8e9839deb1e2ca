#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleSpawnerTile) {}

}  // namespace quillmoor
