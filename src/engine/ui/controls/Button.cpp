/*
 * A pointer click and a direct call both pass the one check in `Click`.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Button) {
  ENGINE_FIELDS(onClick);
  ENGINE_METHODS(Click);
}

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick();
}

}  // namespace engine
