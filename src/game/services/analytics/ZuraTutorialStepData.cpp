#include "game/services/analytics/ZuraTutorialStepData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZuraTutorialStepData) {}

}  // namespace quillmoor
