#include "game/match3/actors/AbstractBaseBehaviour.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBaseBehaviour) {}

}  // namespace quillmoor
