/*
 * Describes the tile to reflection without fields, leaving its behaviour to MatchAwareBlockerTile.
 */
#include "game/match3/legacy/SurpriseBlockerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SurpriseBlockerTile) {}

}  // namespace quillmoor
