#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayeredBoardPieceRenderer) {}

}  // namespace quillmoor
