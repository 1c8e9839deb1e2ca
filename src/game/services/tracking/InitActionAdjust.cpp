#include "game/services/tracking/InitActionAdjust.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(InitActionAdjust) { type.FullName("Pelvar.Quillmoor.Init.InitActionAdjust"); }

Routine InitActionAdjust::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

void InitActionAdjust::InitializeAdjust() { NotBuiltYet("attribution"); }

}  // namespace quillmoor
