/*
 * Describes the fields of the credits asset and its categories to the engine's reflection.
 */
#include "game/ui/screens/credits/CreditsData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CreditsCategory) { ENGINE_FIELDS(categoryTitleLocalizationKey, names); }
ENGINE_DESCRIBE(CreditsData) { ENGINE_FIELDS(creditsCategories, namesToLocalize); }

}  // namespace quillmoor
