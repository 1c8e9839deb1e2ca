/*
 * Describes the tile to reflection without fields, leaving its behaviour to SpecialTile.
 */
#include "game/match3/legacy/PipeSpawnerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PipeSpawnerTile) {}

}  // namespace quillmoor
