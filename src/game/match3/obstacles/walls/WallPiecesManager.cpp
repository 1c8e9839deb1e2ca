#include "game/match3/obstacles/walls/WallPiecesManager.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(WallPiecesManager) {}

}  // namespace quillmoor
