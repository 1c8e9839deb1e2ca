/*
 * Lists `_uid` as the described field of the content base.
 */
#include "game/meta/world/MetaGameDataContainer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameDataContainer) { ENGINE_FIELDS(_uid); }

}  // namespace quillmoor
