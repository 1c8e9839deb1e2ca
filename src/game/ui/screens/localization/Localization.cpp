#include "game/ui/screens/localization/Localization.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(Localization) {}

}  // namespace quillmoor
