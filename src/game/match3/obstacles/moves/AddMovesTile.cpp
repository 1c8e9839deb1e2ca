#include "game/match3/obstacles/moves/AddMovesTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AddMovesTile) { ENGINE_FIELDS(movesToAdd); }

}  // namespace quillmoor
