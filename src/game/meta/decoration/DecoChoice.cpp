/*
 * Registers a decoration look's identifier and display name key with reflection.
 */
#include "game/meta/decoration/DecoChoice.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoice) { ENGINE_FIELDS(decoChoiceIdentifier, displayNameKey); }

}  // namespace quillmoor
