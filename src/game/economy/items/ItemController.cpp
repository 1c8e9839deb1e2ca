#include "game/economy/items/ItemController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ItemController) {}

}  // namespace quillmoor
