/*
 * Registers a tween's duration and ease as content fields.
 */
#include "game/common/components/QMTweenParams.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(QMTweenParams) { ENGINE_FIELDS(duration, ease); }

}  // namespace quillmoor
