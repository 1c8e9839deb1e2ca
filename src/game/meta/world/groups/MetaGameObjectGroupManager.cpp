#include "game/meta/world/groups/MetaGameObjectGroupManager.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameObjectGroupsMask) { ENGINE_FIELDS(maskComponents); }

}  // namespace quillmoor
