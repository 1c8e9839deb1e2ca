/*
 * Stores a popup's priority as an enum name and turns it into a sortable number on request.
 */
#include "game/ui/screens/popups/IPopupProvider.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PopupInfoConfig) {
  ENGINE_FIELDS(ignoresPopupQueueCount, seralizedPopupPriority, popupLocation);
}

// "Sales" gives 11; an unknown name gives 16, the last place.
int PopupInfoConfig::priority() const {
  return static_cast<int>(
      ParseEnum<PopupPriority>(seralizedPopupPriority).value_or(PopupPriority::Generic));
}

void PopupInfoConfig::SetPriority(PopupPriority priority) {
  seralizedPopupPriority = EnumName(priority);
}

}  // namespace quillmoor
