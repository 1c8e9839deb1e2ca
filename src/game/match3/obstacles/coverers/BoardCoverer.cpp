#include "game/match3/obstacles/coverers/BoardCoverer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardCoverer) {}

}  // namespace quillmoor
