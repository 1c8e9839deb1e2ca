#include "game/match3/effects/projectiles/FakeProjectile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(FakeProjectile) { ENGINE_FIELDS(curveObject); }

}  // namespace quillmoor
