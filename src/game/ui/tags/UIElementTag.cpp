/*
 * Registers the tag asset without fields, since its identity is enough.
 */
#include "game/ui/tags/UIElementTag.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIElementTag) {}

}  // namespace quillmoor
