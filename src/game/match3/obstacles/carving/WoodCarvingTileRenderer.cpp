/*
 * Makes the hit particle systems of a carving known to the engine's reflection.
 */
#include "game/match3/obstacles/carving/WoodCarvingTileRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(WoodCarvingTileRenderer) { ENGINE_FIELDS(_woodCarvingHitParticleSystems); }

}  // namespace quillmoor
