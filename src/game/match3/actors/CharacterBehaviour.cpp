#include "game/match3/actors/CharacterBehaviour.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterBehaviour) {}

}  // namespace quillmoor
