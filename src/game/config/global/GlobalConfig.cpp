#include "game/config/global/GlobalConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GlobalConfig) {
  ENGINE_FIELDS(sunsetPopupEnabled, maxLevels, enableAutomaticWorldUnlock);
}

}  // namespace quillmoor
