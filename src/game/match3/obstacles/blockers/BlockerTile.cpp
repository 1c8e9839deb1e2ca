#include "game/match3/obstacles/blockers/BlockerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlockerTile) { ENGINE_FIELDS(NumLayers, hasColateralHits); }

}  // namespace quillmoor
