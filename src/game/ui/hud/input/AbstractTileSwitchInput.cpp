/*
 * Keeps a counted lock on the input: every disable turns `isActive` off, and only the enable that
 * brings the count to zero turns it on again.
 */
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractTileSwitchInput) { ENGINE_FIELDS(doubleTapsEnabled); }

void AbstractTileSwitchInput::DisableInput(ObjectRef) {
  ++inputDisableLock;
  isActive = false;
}

void AbstractTileSwitchInput::EnableInput(ObjectRef) {
  inputDisableLock = std::max(inputDisableLock - 1, 0);
  if (inputDisableLock == 0) isActive = true;
}

}  // namespace quillmoor
