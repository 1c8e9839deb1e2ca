#include "game/ui/screens/loading/TipsController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TipsController) {}

}  // namespace quillmoor
