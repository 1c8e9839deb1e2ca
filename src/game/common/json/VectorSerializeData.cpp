/*
 * Describes the components of both vectors to reflection, by their member names.
 */
#include "game/common/json/VectorSerializeData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(Vector2SerializeData) { ENGINE_FIELDS(x, y); }
ENGINE_DESCRIBE(Vector3SerializeData) { ENGINE_FIELDS(x, y, z); }

}  // namespace quillmoor
