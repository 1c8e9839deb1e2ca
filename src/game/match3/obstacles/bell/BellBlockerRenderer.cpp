#include "game/match3/obstacles/bell/BellBlockerRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BellBlockerRenderer) {}

}  // namespace quillmoor
