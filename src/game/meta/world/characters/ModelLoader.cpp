#include "game/meta/world/characters/ModelLoader.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ModelLoader) {}

}  // namespace quillmoor
