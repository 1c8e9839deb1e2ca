/*
 * Reports a tagged control the first time it is enabled, and puts its tags and click handlers
 * under reflection.
 */
#include "game/ui/tags/UIElementTagProvider.h"

#include "engine/reflect/Describe.h"
#include "game/ui/tags/UIElementTag.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIElementTagProvider) {
  ENGINE_FIELDS(_tags);
  ENGINE_METHODS(OnClick, OnIgnoreEngineInputClick);
}

void UIElementTagProvider::OnEnable() {
  // The flag is set before the event, so later enables stay silent.
  if (!std::exchange(_hasBecomeActive, true)) OnUIElementTagProviderBecomesActive(this);
}

}  // namespace quillmoor
