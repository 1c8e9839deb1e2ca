#include "game/meta/world/MetaGameController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameController) {}

}  // namespace quillmoor
