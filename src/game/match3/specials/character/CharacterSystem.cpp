#include "game/match3/specials/character/CharacterSystem.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterSystem) {}

}  // namespace quillmoor
