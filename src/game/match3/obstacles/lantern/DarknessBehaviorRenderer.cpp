#include "game/match3/obstacles/lantern/DarknessBehaviorRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DarknessBehaviorRenderer) {}

}  // namespace quillmoor
