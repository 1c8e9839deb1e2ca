#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(MatchAwareBlockerTile) {}

}  // namespace quillmoor
