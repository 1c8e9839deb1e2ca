#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts install attribution for players who are old enough.
class InitActionAdjust : public InitAction {
  ENGINE_TYPE(InitActionAdjust, InitAction)

 public:
  InitActionAdjust()
      : InitAction({"InitActionMemoryCard", "InitActionMarro",
                    "InitActionAppTrackingTransparencyService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionAdjust) { type.FullName("Pelvar.Quillmoor.Init.InitActionAdjust"); }

Routine InitActionAdjust::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
