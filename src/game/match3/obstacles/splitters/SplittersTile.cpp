#include "game/match3/obstacles/splitters/SplittersTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SplittersTile) {}

}  // namespace quillmoor
