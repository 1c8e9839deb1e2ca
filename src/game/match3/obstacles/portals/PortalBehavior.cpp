#include "game/match3/obstacles/portals/PortalBehavior.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PortalBehavior) {}

}  // namespace quillmoor
