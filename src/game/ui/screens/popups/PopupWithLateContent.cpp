/*
 * Registers the type for reflection, with no fields or methods listed.
 */
#include "game/ui/screens/popups/PopupWithLateContent.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PopupWithLateContent) {}

}  // namespace quillmoor
