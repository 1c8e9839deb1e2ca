#include "game/events/offmap/OffMapController.h"

#include "engine/reflect/Describe.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapController) {}

Task<> OffMapController::Initialize() {
  NotBuiltYet("events");
  return CompletedTask();
}

Task<> OffMapController::HandleOnMapEnter(Ref<LevelMapWindowLogic> /*windowLogic*/) {
  NotBuiltYet("events");
  return CompletedTask();
}

}  // namespace quillmoor
