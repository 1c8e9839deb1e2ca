#include "game/match3/actors/CharacterBehaviour.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterDeathCondition) {}
ENGINE_DESCRIBE(CharacterDestroyTilesCondition) { ENGINE_FIELDS(tilePair, inmortal); }
ENGINE_DESCRIBE(CharacterBehaviour) {}

}  // namespace quillmoor
