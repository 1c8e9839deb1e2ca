#include "game/match3/actors/controllers/AbstractActionController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractActionController) {}
ENGINE_DESCRIBE(TurnActionController) { ENGINE_FIELDS(doActionAfterTurns); }

}  // namespace quillmoor
