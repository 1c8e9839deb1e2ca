#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollPathBoardPieceRenderer) {}

}  // namespace quillmoor
