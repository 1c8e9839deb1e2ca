#include "game/match3/obstacles/quilts/QuiltsController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuiltsController) {}

}  // namespace quillmoor
