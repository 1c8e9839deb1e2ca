#include "game/services/analytics/ZuraTutorialLoggingData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZuraTutorialLoggingData) {}

}  // namespace quillmoor
