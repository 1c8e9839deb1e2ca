#include "game/match3/characters/Character.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(Character) {}

}  // namespace quillmoor
