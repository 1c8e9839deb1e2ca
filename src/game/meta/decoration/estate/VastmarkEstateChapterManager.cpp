/*
 * Registers the estate chapter manager with reflection, with no fields of its own.
 */
#include "game/meta/decoration/estate/VastmarkEstateChapterManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/service/DecoSet.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateChapterManager) {}

}  // namespace quillmoor
