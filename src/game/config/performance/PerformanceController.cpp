#include "game/config/performance/PerformanceController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PerformanceController) {}

}  // namespace quillmoor
