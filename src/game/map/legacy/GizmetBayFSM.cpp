#include "game/map/legacy/GizmetBayFSM.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GizmetBayFSM) {}

}  // namespace quillmoor
