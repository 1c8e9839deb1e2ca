#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CrossDirectionalDestroyEffect) {}

}  // namespace quillmoor
