/*
 * Registers the clip's guid with the engine's reflection; the track adds no fields.
 */
#include "game/meta/cinematics/CustomAnimationClip.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CustomAnimationClip) { ENGINE_FIELDS(guid); }
ENGINE_DESCRIBE(CustomAnimationTrack) {}

}  // namespace quillmoor
