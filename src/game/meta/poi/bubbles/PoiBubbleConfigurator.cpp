/*
 * Describes the configurator's fields for reflection and copies one configurator from another,
 * leaving the icon colour multiplier out of the copy so that it starts at its white default.
 */
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PoiBubbleConfigurator) {
  ENGINE_FIELDS(iconReference, backingReference, message, localizationKey, cost,
                iconColorMultiplier);
}

PoiBubbleConfigurator::PoiBubbleConfigurator(const PoiBubbleConfigurator& baseConfigurator)
    : Object(baseConfigurator),
      iconReference(baseConfigurator.iconReference),
      backingReference(baseConfigurator.backingReference),
      message(baseConfigurator.message),
      localizationKey(baseConfigurator.localizationKey),
      cost(baseConfigurator.cost) {}

}  // namespace quillmoor
