#include "game/match3/actors/targets/AssetActionForWinCondition.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AssetActionForWinCondition) { ENGINE_FIELDS(pairs); }
ENGINE_DESCRIBE(AbstractActionForWinCondition) {}

}  // namespace quillmoor
