#include "game/match3/actors/controllers/CollectTilesActionController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectTilesActionController) {}

}  // namespace quillmoor
